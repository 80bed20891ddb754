#include "app/command_line.h"
#include "app/quillmere_app.h"
#include "platform/process.h"

int main(int argc, char** argv)
{
    // A file-size limit then fails the write, reported like any write error, instead of killing the run.
    IgnoreFileSizeLimitSignal();
    AnswerInformationOptions(argc, argv);
    CQuillmereApp app(argc, argv);
    app.InitInstance();
    return 0;
}
