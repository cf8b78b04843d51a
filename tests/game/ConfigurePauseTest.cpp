#include "ConfigDlgControls.h"
#include "DialogInput.h"
#include "ModalAnswer.h"
#include "StandInView.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QTest>

#include <bit>
#include <memory>

// The pause the configuration dialog shows, and what OK on the untouched
// dialog makes of it.
class ConfigurePauseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInView> m_view;
    std::unique_ptr<CTarvelDoc> m_doc;

    // Configure, answered with OK as it opened; gives the pause it showed.
    QString ShownAndTakenBack()
    {
        QString shown;
        AnswerNextModal([&](QWidget* dialog) {
            shown = PauseEdit(dialog)->text();
            QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
        });
        m_doc->OnConfigure();
        return shown;
    }

private slots:
    void init()
    {
        m_view = std::make_unique<StandInView>();
        m_doc = std::make_unique<CTarvelDoc>();
        m_doc->SetView(m_view.get());
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_doc->NewRecord();
    }

    void cleanup()
    {
        m_doc.reset();
        m_view.reset();
    }

    // A pause of up to 15 significant digits comes back as it was. One of
    // k / 2^n with 16, the last a 5, is an exact tie at the 15th, which the
    // C library breaks to the even digit; OK then takes the pause shown.
    void okOnTheUntouchedDialog_data()
    {
        QTest::addColumn<double>("pause");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("taken");
        QTest::newRow("new record") << 0.3 << "0.3" << 0.3;
        QTest::newRow("fifteen digits") << 1.23456789012345 << "1.23456789012345" << 1.23456789012345;
        QTest::newRow("94277 / 2^15") << 2.877105712890625 << "2.87710571289062" << 2.87710571289062;
        QTest::newRow("1 + 2^-15") << 1.000030517578125 << "1.00003051757812" << 1.00003051757812;
        QTest::newRow("1/2 + 2^-16") << 0.5000152587890625 << "0.500015258789062" << 0.500015258789062;
        QTest::newRow("1/64 + 2^-17") << 0.01563262939453125 << "0.0156326293945312" << 0.0156326293945312;
        QTest::newRow("1 + 3 x 2^-15, an odd digit") << 1.000091552734375 << "1.00009155273438"
                                                     << 1.00009155273438;
    }

    // Bit for bit, and on the next opening nothing changes any more.
    void okOnTheUntouchedDialog()
    {
        QFETCH(double, pause);
        QFETCH(QString, shown);
        QFETCH(double, taken);
        m_doc->m_dPause = pause;
        QCOMPARE(ShownAndTakenBack(), shown);
        QCOMPARE(std::bit_cast<quint64>(m_doc->m_dPause), std::bit_cast<quint64>(taken));
        QCOMPARE(ShownAndTakenBack(), shown);
        QCOMPARE(std::bit_cast<quint64>(m_doc->m_dPause), std::bit_cast<quint64>(taken));
    }
};

TARVEL_REGISTER_TEST(ConfigurePauseTest);
#include "ConfigurePauseTest.moc"
