#include "start/qt_services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

#include "start/locale_clock.h"
#include "string_conversion.h"
#include "window/shown_text.h"

namespace zarvo {
namespace {

QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// A box that asks Yes or No closes on one of them only: Escape and the close button are neither,
// so in such a box they answer nothing, and the window system is asked for no close button. A box
// with OK alone closes on them as on OK.
class AnsweredBox final : public QMessageBox {
public:
    AnsweredBox(Icon icon, const QString& title, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, title, QString(), buttons, parent)
        , onlyByButtons_(buttons.testFlag(No))
    {
        if (onlyByButtons_)
            setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (onlyByButtons_ && event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (onlyByButtons_)
            event->ignore();
        else
            QMessageBox::closeEvent(event);
    }

private:
    bool onlyByButtons_;
};

// A one-line text that Qt would wrap, as it wraps whatever is wider than half the screen or 500
// pixels, kept on one line where the box may be wide enough to hold it: its spaces made
// non-breaking, and a word joiner after each hyphen, which draw and read as before. A box may be as
// wide as a screen of up to 1024 pixels, or 480 pixels narrower than a wider one, and at most
// 1000, less its margins and icon.
QString keptOnOneLine(const QString& text, const QMessageBox& box)
{
    if (text.contains(u'\n') || text.contains(u'\r') || !box.screen())
        return text;
    const int screen = box.screen()->availableGeometry().width();
    const int softLimit = std::min(screen / 2, 500);
    const int hardLimit = screen <= 1024 ? screen : std::min(screen - 480, 1000);
    constexpr int kMarginsAndIcon = 120;
    const int width = box.fontMetrics().horizontalAdvance(text);
    if (width <= softLimit || width > hardLimit - kMarginsAndIcon)
        return text;
    QString kept = text;
    kept.replace(u' ', QChar(0x00A0));
    kept.replace(QStringLiteral("-"), QStringLiteral("-\u2060"));
    return kept;
}

}  // namespace

QtServices::QtServices(QString programTitle)
    : programTitle_(std::move(programTitle))
{ }

std::int16_t QtServices::messageBox(
    std::string_view text, std::string_view title, MessageIcon icon, MessageButtons buttons)
{
    const auto standardButtons = buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                                  : QMessageBox::StandardButtons(QMessageBox::Ok);
    AnsweredBox box(
        iconOf(icon), title.empty() ? programTitle_ : toQt(title), standardButtons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(keptOnOneLine(shownText(text), box));
    switch (box.exec()) {
    case QMessageBox::Yes: return kReplyYes;
    case QMessageBox::No: return kReplyNo;
    default: return kReplyOk;
    }
}

void QtServices::endProgram()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void QtServices::announce(std::string_view phrase)
{
    if (announcer_)
        announcer_->announce(toQt(phrase));
}

void QtServices::announceOnceTheBoardSettles(std::string_view phrase)
{
    if (announcer_)
        announcer_->announceOnceTheBoardSettles(toQt(phrase));
}

void QtServices::answer(std::string_view phrase)
{
    if (announcer_)
        announcer_->answer(toQt(phrase));
}

void QtServices::repeatLastPhrase()
{
    if (announcer_)
        announcer_->repeatLast();
}

std::string QtServices::inputBox(std::string_view prompt, std::string_view title)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(toQt(title));
    dialog.setLabelText(toQt(prompt));
    dialog.setTextValue(QString());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return toUtf8(dialog.textValue());
}

QString QtServices::shortDate() { return shortDateText(QLocale::system(), QDate::currentDate()); }
QString QtServices::timeWithSeconds() { return timeWithSecondsText(QLocale::system(), QTime::currentTime()); }
QString QtServices::generalDateTime() { return generalDateTimeText(QLocale::system(), QDateTime::currentDateTime()); }

}  // namespace zarvo
