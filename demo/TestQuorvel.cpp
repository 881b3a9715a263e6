/*
 * Shows one TForm1 and returns the event loop's exit code.
 */
#include "DemoApplication.h"
#include "main.h"

int main(int argc, char **argv)
{
    TDemoApplication app(argc, argv);
    TForm1 form;
    form.show();
    return app.exec();
}
