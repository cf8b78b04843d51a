// One start of a Qt application skeleton, on the offscreen platform: a main
// window with 5 menus of 30 commands, each with a shortcut and a status tip,
// a toolbar of 10 of them with icons, 4 status-bar panes and a central
// widget that paints text. Prints the monotonic clock, in nanoseconds, once
// the window has been painted for the first time, and ends.
#include "FirstPaint.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>

#include <cstring>

namespace {

struct Command {
    const char* text;
    const char* shortcut;
};

struct Menu {
    const char* title;
    Command commands[6];
};

const Menu kMenus[] = {
    {"&File", {{"&New", "Ctrl+N"}, {"&Open...", "Ctrl+O"}, {"&Save", "Ctrl+S"},
               {"Save &As...", "Ctrl+Shift+S"}, {"&Print...", "Ctrl+P"}, {"E&xit", "Ctrl+Q"}}},
    {"&Edit", {{"&Undo", "Ctrl+Z"}, {"&Redo", "Ctrl+Y"}, {"Cu&t", "Ctrl+X"},
               {"&Copy", "Ctrl+C"}, {"&Paste", "Ctrl+V"}, {"Select &All", "Ctrl+A"}}},
    {"&View", {{"&Toolbar", "Ctrl+Shift+T"}, {"&Status Bar", "Ctrl+Shift+B"}, {"Zoom &In", "Ctrl++"},
               {"Zoom &Out", "Ctrl+-"}, {"&Full Screen", "F11"}, {"&Refresh", "F5"}}},
    {"&Game", {{"&Start", "F2"}, {"&Pause", "F3"}, {"&Options...", "F4"},
               {"&Scores", "F6"}, {"&Statistics", "F7"}, {"&Reset", "Ctrl+R"}}},
    {"&Help", {{"&Contents", "F1"}, {"&Index", "Shift+F1"}, {"&Search", "Ctrl+F1"},
               {"&Keyboard", "Alt+F1"}, {"&What's This?", "Shift+F2"}, {"&About...", "Ctrl+F12"}}},
};

class Canvas : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("The quick brown fox jumps over the lazy dog"));
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QToolBar* toolBar = window.addToolBar(QStringLiteral("Standard"));
    int hue = 0;
    for (const Menu& m : kMenus) {
        QMenu* menu = window.menuBar()->addMenu(QString(m.title));
        for (int i = 0; i < 6; ++i) {
            const Command& c = m.commands[i];
            QAction* action = menu->addAction(QString(c.text));
            action->setShortcut(QKeySequence(QString(c.shortcut)));
            action->setStatusTip(QStringLiteral("Carries out %1").arg(action->iconText()));
            // The first two commands of each menu are on the toolbar.
            if (i < 2) {
                QPixmap picture(16, 16);
                picture.fill(QColor::fromHsv(hue, 200, 220));
                hue += 36;
                action->setIcon(QIcon(picture));
                toolBar->addAction(action);
            }
            // The printer is made only when asked for; referring to it is
            // what loads Print Support at start-up, as in the program.
            if (std::strcmp(c.text, "&Print...") == 0)
                QObject::connect(action, &QAction::triggered, &window, [&window] {
                    QPrinter printer;
                    QPrintDialog(&printer, &window).exec();
                });
        }
    }
    for (const char* text : {"Ready", "Score 0", "Level 1", "NUM"})
        window.statusBar()->addPermanentWidget(new QLabel(QString(text)));
    window.setCentralWidget(new Canvas);

    FirstPaint watch;
    window.installEventFilter(&watch);
    window.showMaximized();
    return app.exec();
}
