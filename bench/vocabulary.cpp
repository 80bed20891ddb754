/*
 * Holds the constant tables the outline generator draws from and hands each out as a span. Nouns,
 * alone or joined to a suffix of their language, become the heading texts; the sentences fill the
 * bodies, some with a heading text put in. A draw is a random number modulo the table's size, so
 * adding, removing or moving an entry changes the outline that a given seed produces, and timings
 * from before and after no longer compare. No table may be empty, as the modulo would then divide
 * by zero.
 */
#include "bench/vocabulary.h"

#include <array>

namespace quillmere {

namespace vocabulary {
namespace {

// The entries must stay distinct, and so must the compounds made from them: DistinctTexts takes 78
// * 40 + 80 * 20 compounds plus the 158 nouns, 4878 texts, as reachable, and would loop forever if
// asked for more than really exist. The size is written out, so change it with the list: too large
// a number compiles and leaves empty nouns at the end. "Q&A" brings a character that needs
// escaping into the headings.
constexpr std::array<std::string_view, 78> kAsciiNouns{
    "Cat",     "Dog",      "Garden",   "River",   "Engine",  "Kernel",   "Window",  "Letter",  "Market",
    "Harbor",  "Station",  "Library",  "Bridge",  "Castle",  "Forest",   "Mountain", "Island", "Valley",
    "Tower",   "Lantern",  "Mirror",   "Compass", "Anchor",  "Beacon",   "Candle",  "Carpet",  "Cellar",
    "Chimney", "Clock",    "Copper",   "Cotton",  "Crystal", "Desert",   "Feather", "Festival", "Fountain",
    "Glacier", "Granite",  "Harvest",  "Helmet",  "Honey",   "Iron",     "Ivory",   "Jacket",  "Journal",
    "Kettle",  "Ladder",   "Marble",   "Meadow",  "Needle",  "Orchard",  "Paper",   "Pepper",  "Pillow",
    "Planet",  "Pocket",   "Puzzle",   "Quartz",  "Rabbit",  "Saddle",   "Salt",    "Shadow",  "Silver",
    "Spider",  "Stone",    "Sugar",    "Thunder", "Timber",  "Tunnel",   "Velvet",  "Violin",  "Wagon",
    "Whistle", "Winter",   "Wool",     "Yarn",    "Zinc",    "Q&A",
};

// No entry starts with a space, since the generator adds it. "& Sons" and "& Co" put an ampersand
// inside compounds, and through the mentions into bodies too.
constexpr std::array<std::string_view, 40> kAsciiSuffixes{
    "food",    "house",   "care",     "map",      "rules",   "history", "design",  "repair", "guide",  "basics",
    "tools",   "notes",   "index",    "parts",    "types",   "errors",  "settings", "records", "limits", "museum",
    "keeper",  "festival", "painting", "recipes", "shop",    "club",    "survey",  "lessons", "plans",  "prices",
    "& Sons",  "& Co",    "trail",    "works",    "season",  "story",   "basket",  "lamp",   "song",   "road",
};

// Japanese has no spaces between words, so check a new noun against the filler as a substring: "章"
// would not do, because "後の章は" contains it.
constexpr std::array<std::string_view, 80> kJapaneseNouns{
    "猫",       "犬",     "庭園",     "川辺",   "機関",     "窓枠",   "手紙",     "市場",   "港町",   "駅舎",
    "図書館",   "石橋",   "古城",     "森林",   "山脈",     "離島",   "渓谷",     "鐘楼",   "提灯",   "手鏡",
    "羅針盤",   "錨",     "灯台",     "蝋燭",   "絨毯",     "地下室", "煙突",     "柱時計", "銅板",   "木綿",
    "水晶",     "砂漠",   "羽根",     "祭礼",   "噴水",     "氷河",   "花崗岩",   "収穫",   "兜",     "蜂蜜",
    "鋳鉄",     "象牙",   "上着",     "日記帳", "やかん",   "梯子",   "大理石",   "草原",   "縫い針", "果樹園",
    "和紙",     "胡椒",   "枕",       "惑星",   "財布",     "パズル", "石英",     "兎",     "鞍",     "岩塩",
    "影絵",     "銀細工", "蜘蛛",     "石垣",   "砂糖",     "雷雨",   "材木",     "トンネル", "ビロード", "バイオリン",
    "荷車",     "横笛",   "冬至",     "羊毛",   "毛糸",     "亜鉛",   "文字コード", "分割レベル", "項目番号", "索引",
};

// Joined with nothing between, so an entry carries its own particle where it needs one.
constexpr std::array<std::string_view, 20> kJapaneseSuffixes{
    "の餌",   "の歴史", "の手入れ", "の地図", "の規則",   "の設計", "の修理", "入門",   "の道具", "の種類",
    "の設定", "の記録", "の限界",   "の作り方", "の選び方", "一覧",   "の基本", "早見表", "の由来", "と暮らし",
};

// Each needs its "{}". AppendMention cuts there and skips two bytes: in "See {} for" the slot is 4
// and the rest starts at 6. Without a slot, find returns npos, npos + 2 wraps to 1, and the
// sentence comes out twice, the second time without its first byte.
constexpr std::array<std::string_view, 14> kAsciiMentionSentences{
    "This section explains how {} fits into the rest of the work.",
    "See {} for the details that are left out here.",
    "Most readers come back to {} after the first chapter.",
    "The notes on {} were revised twice last year.",
    "Nobody expected {} to matter this much.",
    "A short remark about {} closes the paragraph.",
    "If in doubt, compare this with {} and decide.",
    "The old edition called it {} as well.",
    "Several questions about {} are still open.",
    "We return to {} in a later part.",
    "The table lists {} next to its neighbours.",
    "Start with {}, then read on.",
    "Everything said about {} applies here too.",
    "Some people confuse this with {} at first.",
};

// Filler is drawn for 70 of 100 sentences, mentions for 24. A repeated entry here does no harm
// beyond being drawn more often.
constexpr std::array<std::string_view, 16> kAsciiSentences{
    "The weather was mild and nobody complained.",
    "It is easier to show than to describe.",
    "The numbers below were measured on an ordinary afternoon.",
    "Read the whole paragraph before drawing a conclusion.",
    "A second reading often reveals what the first one missed.",
    "The method is simple, but the details take patience.",
    "Each example was checked by hand.",
    "There are exceptions, and they are listed at the end.",
    "This part is short on purpose.",
    "Later chapters build on what is said here.",
    "The figures are rounded to the nearest whole number.",
    "Ask a colleague if the wording seems unclear.",
    "Nothing here depends on the previous section.",
    "The summary repeats the main points in brief.",
    "Keep a pencil nearby while reading this.",
    "One more observation completes the picture.",
};

// Some start with the slot, which leaves an empty head, and the heading text touches its
// neighbours without a space.
constexpr std::array<std::string_view, 14> kJapaneseMentionSentences{
    "この節では{}が全体の中でどう位置付けられるかを説明します。",
    "詳しくは{}を参照してください。",
    "多くの読者は最初の章を読んだあとで{}に戻ってきます。",
    "{}についての覚え書きは昨年二度改訂されました。",
    "{}がこれほど重要になるとは誰も予想していませんでした。",
    "段落の最後に{}について短く触れておきます。",
    "迷ったときは{}と見比べてから決めてください。",
    "旧版でも{}という呼び名が使われていました。",
    "{}に関する疑問はまだいくつか残っています。",
    "{}については後の部で改めて取り上げます。",
    "表では{}がその隣に並んでいます。",
    "まず{}から読み始めてください。",
    "{}について述べたことはここにも当てはまります。",
    "初めのうちはこれを{}と取り違える人もいます。",
};

constexpr std::array<std::string_view, 16> kJapaneseSentences{
    "その日は穏やかな天気で、誰も不満を言いませんでした。",
    "説明するよりも見せる方が簡単です。",
    "以下の数値はごく普通の午後に測ったものです。",
    "結論を出す前に段落全体を読んでください。",
    "二度目に読むと、一度目に見落としたことに気付きます。",
    "方法は単純ですが、細部には根気が要ります。",
    "それぞれの例は手作業で確かめました。",
    "例外もあり、それらは最後にまとめてあります。",
    "この部分はわざと短くしてあります。",
    "後の章はここで述べたことを前提にしています。",
    "数字は四捨五入してあります。",
    "言い回しが分かりにくければ同僚に尋ねてください。",
    "ここに書いたことは前の節に依存しません。",
    "要約では要点を簡潔に繰り返します。",
    "これを読むときは鉛筆を手元に置いてください。",
    "もう一つの所見で全体像が完成します。",
};

// Drawn for 4 of 100 sentences, whichever language was chosen, hence the mixed list. It includes
// an "&amp;" already written as an entity, angle brackets around plain words, and an "&" with only
// a space or line break after it.
constexpr std::array<std::string_view, 8> kSpecialCharacterSentences{
    "In the table, 3 < 5 & 7 > 2 hold as expected.",
    "Use a -> b and b <- a to mark the direction.",
    "The label read \"Fish & Chips\" in large letters.",
    "Write &amp; when you mean the ampersand itself.",
    "条件は a < b かつ b > c & d です。",
    "「<」と「>」と「&」はそのまま書けます。",
    "Angle brackets <like these> are not always tags.",
    "A lone & at the end of a line is fine &",
};

// Drawn for 2 of 100 sentences. "<br>" is the one tag here without a closing partner.
constexpr std::array<std::string_view, 6> kTaggedSentences{
    "This point is <b>important</b> and worth remembering.",
    "The term <i>reference</i> is used loosely here.",
    "<b>注意</b>：この手順は元に戻せません。",
    "Read the <b>first</b> and the <i>last</i> line together.",
    "この語は<i>比喩</i>として使っています。",
    "A line break follows here.<br>And the text goes on.",
};

} // namespace

// The arrays have static storage, so the spans and the views in them stay valid for the whole run.
// Returning a span also lets Random::Pick deduce its element type, which it could not do from a
// std::array.
std::span<const std::string_view> AsciiNouns() { return kAsciiNouns; }
std::span<const std::string_view> AsciiSuffixes() { return kAsciiSuffixes; }
std::span<const std::string_view> JapaneseNouns() { return kJapaneseNouns; }
std::span<const std::string_view> JapaneseSuffixes() { return kJapaneseSuffixes; }
std::span<const std::string_view> AsciiMentionSentences() { return kAsciiMentionSentences; }
std::span<const std::string_view> AsciiSentences() { return kAsciiSentences; }
std::span<const std::string_view> JapaneseMentionSentences() { return kJapaneseMentionSentences; }
std::span<const std::string_view> JapaneseSentences() { return kJapaneseSentences; }
std::span<const std::string_view> SpecialCharacterSentences() { return kSpecialCharacterSentences; }
std::span<const std::string_view> TaggedSentences() { return kTaggedSentences; }

} // namespace vocabulary

} // namespace quillmere
