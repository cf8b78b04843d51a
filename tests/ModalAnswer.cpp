#include "ModalAnswer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

void WhenModal(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, match, answer]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !match(modal))
            return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

// Looks at the next message box, then answers it with OK.
void WhenMessage(std::function<void(QMessageBox*)> look)
{
    WhenModal([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
              [look](QWidget* modal) {
                  auto* box = static_cast<QMessageBox*>(modal);
                  look(box);
                  box->accept();
              });
}

}  // namespace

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
