// Where the window writes when its program folder is read-only: the user list and the user's
// absorption data in the data folder, the open dialog in the documents folder.

#include "WindowFixture.h"

#include "ui/InstallFolders.h"

#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

namespace {

void Touch(const QString &file) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class InstallFoldersTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aWritableProgramFolderKeepsEverything() {
        QTemporaryDir dir;
        WindowEnv env;
        env.programFolder = dir.path();
        UseUserFolders(env, dir.path());
        QVERIFY(env.userFolder.isEmpty());
        QVERIFY(env.absorptionFolders.empty());
        QVERIFY(env.dialogStartFolder.isEmpty());
        QCOMPARE(env.userListFolder(), dir.path());
    }

    void aReadOnlyProgramFolderSendsTheUserToTheDataFolder() {
        WindowEnv env;
        env.programFolder = QStringLiteral("/proc"); // read-only even for root
        UseUserFolders(env, QStringLiteral("/proc"));
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(env.userFolder, data);
        QVERIFY(QFileInfo(data).isDir());
        QCOMPARE(env.absorptionFolders,
                 (std::vector<std::filesystem::path>{"/proc", data.toStdString()}));
        QVERIFY(!env.dialogStartFolder.isEmpty());
        QVERIFY(env.dialogStartFolder != env.programFolder);
    }

    void theWindowUsesTheUserFolders() {
        WindowFixture f;
        WindowOptions options;
        options.adjustEnv = [](WindowEnv &env) {
            const QDir dir(env.programFolder);
            for (const char *sub : {"prog", "user", "docs"})
                dir.mkpath(QString::fromLatin1(sub));
            Touch(dir.filePath(QStringLiteral("prog/Standard.aab")));
            Touch(dir.filePath(QStringLiteral("user/Egna.aab")));
            env.programFolder = dir.filePath(QStringLiteral("prog"));
            env.userFolder = dir.filePath(QStringLiteral("user"));
            env.absorptionFolders = {env.programFolder.toStdString(),
                                     env.userFolder.toStdString()};
            env.dialogStartFolder = dir.filePath(QStringLiteral("docs"));
        };
        f.setUp(options);

        // The user list is created where the user may write, and only there.
        QCOMPARE(QFileInfo(f.path(QStringLiteral("user/Custom.aoi"))).size(), 277);
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("prog/Custom.aoi"))));
        // Shipped absorption data first, the user's own after it.
        auto *box = f.widget<QComboBox>(QStringLiteral("AbsorpDataComboBox"));
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        QCOMPARE(names, (QStringList{"Standard", "Egna"}));
        // No project and no library: the open dialog starts in the documents folder.
        f.dialogs->openNames << QString();
        f.widget<QPushButton>(QStringLiteral("OpenButton"))->click();
        QCOMPARE(f.dialogs->fileRequests.last().startFolder, f.path(QStringLiteral("docs")));
        f.tearDown();
    }
};

QTEST_MAIN(InstallFoldersTest)
#include "install_folders_test.moc"
