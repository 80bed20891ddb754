#include "app/quillmere_app.h"

int main(int argc, char** argv)
{
    CQuillmereApp app(argc, argv);
    app.InitInstance();
    return 0;
}
