#include "start/desktop_integration.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

#include "speech/desktop_accessibility.h"
#include "speech/screen_reader.h"

namespace zarvo {
namespace {

// PNGs compiled into the program, which Qt decodes without an image plugin. Adding a file decodes
// it, so the window icon holds the sizes window systems show and no more (ZARVO_WINDOW_ICON_SIZES,
// from the build); the larger ones are the desktop's, installed in the icon theme.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {ZARVO_WINDOW_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icons/zarvo-chess-%1.png").arg(size), QSize(size, size));
    return icon;
}

// Dialog buttons without icons: a standard button's icon is looked up in the desktop's icon theme,
// the larger part of the time from launch to the name prompt on screen, and about a mebibyte.
// Otherwise the style is the one the desktop or the user chose.
class GameStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void integrateWithDesktop()
{
    QAccessible::installFactory(accessibleFor);
    DesktopAccessibility::follow();
    QApplication::setStyle(new GameStyle(QApplication::style()));
    QApplication::setWindowIcon(programIcon());
}

}  // namespace zarvo
