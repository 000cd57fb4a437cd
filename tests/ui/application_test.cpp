// Start-up pieces of the program: the toolkit's own texts in Swedish.

#include "ui/Application.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QtTest>

using namespace aurelix::ui;

class ApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { PrepareApplication(*qApp); }

    // The catalogue of the toolkit lacks the file dialog's labels; the program adds them.
    void theFileDialogSpeaksSwedish() {
        QFileDialog dialog(nullptr, QStringLiteral("Öppna"));
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        QStringList labels;
        for (const QLabel *l : dialog.findChildren<QLabel *>())
            labels << l->text();
        QVERIFY2(labels.contains(QStringLiteral("Leta i:")), qPrintable(labels.join('|')));
        QVERIFY(labels.contains(QStringLiteral("Filer av typ:")));
        QVERIFY(!labels.contains(QStringLiteral("Look in:")));
        QCOMPARE(QCoreApplication::translate("QFileSystemModel", "Date Modified"),
                 QStringLiteral("Ändrad"));
        // Texts it does not list still come from the toolkit's catalogue.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "no such text"),
                 QStringLiteral("no such text"));
    }
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
