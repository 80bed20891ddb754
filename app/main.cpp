#include "app/command_line.h"
#include "app/quillmere_app.h"

#include <csignal>

int main(int argc, char** argv)
{
    // A file-size limit then fails the write with EFBIG, reported like any write error, instead of killing the run.
    std::signal(SIGXFSZ, SIG_IGN);
    AnswerInformationOptions(argc, argv);
    CQuillmereApp app(argc, argv);
    app.InitInstance();
    return 0;
}
