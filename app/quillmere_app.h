#pragma once

#include <QApplication>

// The application: it runs the main dialog modally and ends when the dialog closes.
class CQuillmereApp : public QApplication {
    Q_OBJECT

public:
    CQuillmereApp(int& argc, char** argv);

    // Runs the main dialog to its end. Returns false: there is nothing to run after it.
    bool InitInstance();
};
