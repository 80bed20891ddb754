<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Command</name>
    <message>
        <source>ドットで始まる行がありません</source>
        <translation>no line begins with a dot</translation>
    </message>
    <message>
        <source>階層付ファイルとして認識出来ませんでした。(%1)</source>
        <translation>not recognised as a hierarchical text file (%1)</translation>
    </message>
</context>
<context>
    <name>DialogCommands</name>
    <message>
        <source>次のファイルを読み込めませんでした。</source>
        <translation>The following file could not be read.</translation>
    </message>
    <message>
        <source>ドットで始まる行がありません</source>
        <translation>no line begins with a dot</translation>
    </message>
    <message>
        <source>階層付ファイルとして認識出来ませんでした。</source>
        <translation>The file was not recognised as a hierarchical text file.</translation>
    </message>
    <message>
        <source>読み込みました</source>
        <translation>The outline was loaded.</translation>
    </message>
    <message>
        <source>次のファイルを書き出せませんでした。</source>
        <translation>The following files could not be written.</translation>
    </message>
    <message>
        <source>生成したファイルを開きますか？</source>
        <translation>Open the pages just written?</translation>
    </message>
    <message>
        <source>次のファイルをブラウザで開けませんでした。</source>
        <translation>The following file could not be opened in the browser.</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>読み込み</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>出力オプション</source>
        <translation>Output options</translation>
    </message>
    <message>
        <source>自己リンクを無くす</source>
        <translation>No self links</translation>
    </message>
    <message>
        <source>スタイルシート適用</source>
        <translation>Use style sheet</translation>
    </message>
    <message>
        <source>分割レベル</source>
        <translation>Split level</translation>
    </message>
    <message>
        <source>無し</source>
        <translation>0</translation>
    </message>
    <message>
        <source>１</source>
        <translation>1</translation>
    </message>
    <message>
        <source>２</source>
        <translation>2</translation>
    </message>
    <message>
        <source>３</source>
        <translation>3</translation>
    </message>
    <message>
        <source>項目番号をふる</source>
        <translation>Number headings</translation>
    </message>
    <message>
        <source>タグを許可する</source>
        <translation>Allow tags</translation>
    </message>
    <message>
        <source>階層テキスト→HTML 変換</source>
        <translation>Hierarchical text to HTML</translation>
    </message>
    <message>
        <source>レイアウト</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>フレームセット</source>
        <translation>Frameset</translation>
    </message>
    <message>
        <source>モダン</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>リンク</source>
        <translation>Cross-links</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>スマート</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>文字コード</source>
        <translation>Code page of the outline</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>スタイルシートが無ければ既定のものを書き出す</source>
        <translation>Write the default style sheet if none exists</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>階層テキスト→HTML</source>
        <translation>Hierarchical Text → HTML</translation>
    </message>
    <message>
        <source>Quillmereのﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Quillmere</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Quillmere のﾊﾞｰｼﾞｮﾝ情報(&amp;A)...</source>
        <translation>&amp;About Quillmere...</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>&amp;Settings...</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>移動(&amp;M)</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)	Alt+F4</source>
        <translation>&amp;Close	Alt+F4</translation>
    </message>
</context>
</TS>
