/*
 * Answers a window that blocks the test, by a timer set going before the window opens. The
 * window's own event loop runs the timer, which looks for the active dialog or pop-up, tests
 * whether it is the kind awaited, and hands it to the answer once. So the call here comes first,
 * and the action that opens the window after it.
 */
#include "ModalAnswer.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

void WhenShown(std::function<QWidget*()> find, std::function<bool(QWidget*)> match,
               std::function<void(QWidget*)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, find, match, answer]() {
        QWidget* shown = find();
        if (!shown || !match(shown))
            return;
        // The poll stops before the answer runs, as an answer that handles events would let it
        // fire again on the same window. deleteLater keeps the timer and this lambda's captures
        // alive until the slot returns.
        poll->stop();
        poll->deleteLater();
        answer(shown);
    });
    poll->start();
}

void WhenModal(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> answer)
{
    WhenShown(&QApplication::activeModalWidget, std::move(match), std::move(answer));
}

// Looks at the next message box, then answers it with OK.
void WhenMessage(std::function<void(QMessageBox*)> look)
{
    AnswerNextMessage([look](QMessageBox* box) {
        look(box);
        box->accept();
    });
}

}  // namespace

void AnswerNextMessage(std::function<void(QMessageBox*)> answer)
{
    // The match lets only message boxes through, so the static_cast holds; other modal widgets
    // leave the poll waiting.
    WhenModal([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
              [answer](QWidget* modal) { answer(static_cast<QMessageBox*>(modal)); });
}

void AnswerNextModal(std::function<void(QWidget*)> answer)
{
    WhenModal([](QWidget*) { return true; }, std::move(answer));
}

void AcceptNextMessage(QString* text)
{
    WhenMessage([text](QMessageBox* box) {
        *text = box->icon() == QMessageBox::Warning
                    ? box->text()
                    : QStringLiteral("<not a warning> ") + box->text();
    });
}

void AcceptNextMessage(QString* text, QMessageBox::Icon* icon)
{
    WhenMessage([text, icon](QMessageBox* box) {
        *text = box->text();
        *icon = box->icon();
    });
}

void ChooseInNextMenu(const QString& text)
{
    WhenShown(&QApplication::activePopupWidget,
              [](QWidget* w) { return qobject_cast<QMenu*>(w) != nullptr; },
              [text](QWidget* popup) {
                  auto* menu = static_cast<QMenu*>(popup);
                  for (QAction* action : menu->actions()) {
                      // The whole text must be equal, including any & that marks a mnemonic.
                      if (action->text() == text) {
                          QTest::mouseClick(menu, Qt::LeftButton, {},
                                            menu->actionGeometry(action).center());
                          return;
                      }
                  }
                  // With no such item the menu is closed, so that it does not stay open waiting
                  // for a choice.
                  menu->close();
              });
}
