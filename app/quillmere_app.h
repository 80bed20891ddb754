#pragma once

#include "platform/ui_language.h"

#include <QApplication>
#include <QTranslator>

class IDialogServices;

// The application: it reads its command line, runs the main dialog modally and ends when the dialog closes.
//   quillmere [FILE]   the dialog loads FILE as soon as it is up, as its Load command would
//   --help, --version  print the usage or the version and end at once; main() answers them before this
//                      application, which needs a display, is made (AnswerInformationOptions)
class CQuillmereApp : public QApplication {
    Q_OBJECT

public:
    CQuillmereApp(int& argc, char** argv);

    // The language of the interface, from the user's locale.
    UiLanguage Language() const { return m_language; }
    // The outline named on the command line as a full path, or empty.
    const QString& FileToLoad() const { return m_strFileToLoad; }

    // Runs the main dialog to its end with the desktop's services. Returns false: there is nothing to run after it.
    bool InitInstance();
    // Runs the main dialog to its end with these services, loading FileToLoad() first if there is one.
    void RunMainDialog(IDialogServices& services) const;

private:
    UiLanguage m_language;
    QTranslator m_translator;   // the dialogs' texts, when the interface is not in Japanese
    QTranslator m_qtTranslator; // Qt's own texts (file dialog, standard buttons) in the same language
    QString m_strFileToLoad;
};
