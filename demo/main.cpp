#include "DemoApplication.h"
#include "MainWindow.h"

int main(int argc, char **argv)
{
    TDemoApplication app(argc, argv);
    TForm1 form;
    form.show();
    return app.exec();
}
