// Program entry. For now it shows the bare main window; the real window and
// the "-pll" start come with the main-window code.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Talvorin GmbH"));
    QCoreApplication::setApplicationName(QStringLiteral("Pexa-GUI"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pexa-GUI v.%1").arg(1.252, 0, 'f', 3));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
