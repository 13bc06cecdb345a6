// The main window written as a plain Qt program: the same widgets, geometry,
// font, style and icon, and no class library. whole_program.sh measures its
// start-up and memory against the real program's.
#include "ctrls/CalendarView.h"
#include "ctrls/GridView.h"

#include "../app/dbfront.xpm"

#include <QApplication>
#include <QDate>
#include <QFrame>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabWidget>

namespace {

QFont WindowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // Guides Qt to a similar font where the named one is missing.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// The classic colours our controls paint with.
QPalette ClassicColours()
{
    // Called without a colour group, setColor applies to the active, inactive and disabled states
    // alike, so the colours do not change when the window loses focus.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    palette.setColor(QPalette::Button, QColor(0xD4, 0xD0, 0xC8));
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    return palette;
}

void AddPanel(QWidget* parent, const QRect& geometry)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(geometry);
}

// Fills the central frame; coordinates are relative to that frame and not to the window.
void AddWorkArea(QWidget* central)
{
    auto* calendar = new TCalendarView(central);
    calendar->SetDate({2004, 10, 22});
    calendar->setGeometry(582, 5, 191, 154);

    auto* grid = new TGridView(central);
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->setGeometry(6, 5, 570, 153);

    auto* pages = new QTabWidget(central);
    // The pages are created without a parent because addTab hands them to the tab widget, which
    // then owns them.
    for (int i = 1; i <= 4; ++i)
        pages->addTab(new QWidget, QStringLiteral("TabSheet%1").arg(i));
    pages->setGeometry(6, 165, 767, 275);

    auto* button = new QPushButton(QStringLiteral("&Conectar"), central);
    button->setAutoDefault(true);
    button->setGeometry(8, 450, 75, 25);
    // The window is not shown yet; Qt remembers the request and gives the grid the focus once the
    // window becomes active.
    grid->setFocus();
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication is constructed, which is when Qt reads it. With scaling off,
    // the fixed sizes below are not enlarged on a dense screen.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(ClassicColours());
    QApplication::setWindowIcon(QIcon(QPixmap(dbfront_xpm)));

    // Declared after the application object and so destroyed before it, as Qt requires of widgets.
    // Its children are deleted along with it.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.setFont(WindowFont());
    window.move(125, 130);
    window.resize(829, 555);

    // The window has no layout, so each part is placed by hand and stays there when the window is
    // resized. The heights add up to the client size: 25 + 486 + 25 + 19 = 555.
    auto* statusBar = new QStatusBar(&window);
    statusBar->setGeometry(0, 536, 829, 19);
    AddPanel(&window, {0, 0, 829, 25});
    AddPanel(&window, {0, 511, 829, 25});
    AddPanel(&window, {0, 25, 25, 486});
    AddPanel(&window, {804, 25, 25, 486});
    auto* central = new QFrame(&window);
    central->setFrameStyle(QFrame::Panel | QFrame::Raised);
    central->setGeometry(25, 25, 779, 486);
    AddWorkArea(central);

    window.show();
    return QApplication::exec();
}
