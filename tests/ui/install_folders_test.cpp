// Where the window writes when its program folder is read-only: the user list and the user's
// absorption data in the data folder, the open dialog in the documents folder.

#include "ScriptedDialogs.h"

#include "ui/InstallFolders.h"
#include "ui/TForm1.h"

#include <QComboBox>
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
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("prog"));
        QDir(dir.path()).mkpath(QStringLiteral("user"));
        QDir(dir.path()).mkpath(QStringLiteral("docs"));
        Touch(dir.filePath(QStringLiteral("prog/Standard.aab")));
        Touch(dir.filePath(QStringLiteral("user/Egna.aab")));
        ScriptedDialogs dialogs;
        WindowEnv env;
        env.dialogs = &dialogs;
        env.programFolder = dir.filePath(QStringLiteral("prog"));
        env.userFolder = dir.filePath(QStringLiteral("user"));
        env.absorptionFolders = {env.programFolder.toStdString(), env.userFolder.toStdString()};
        env.dialogStartFolder = dir.filePath(QStringLiteral("docs"));
        TForm1 form(env);

        // The user list is created where the user may write, and only there.
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("user/Custom.aoi"))).size(), 277);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("prog/Custom.aoi"))));
        // Shipped absorption data first, the user's own after it.
        QStringList names;
        for (int i = 0; i < form.AbsorpDataComboBox->count(); ++i)
            names << form.AbsorpDataComboBox->itemText(i);
        QCOMPARE(names, (QStringList{"Standard", "Egna"}));
        // No project and no library: the open dialog starts in the documents folder.
        dialogs.openNames << QString();
        form.OpenButtonClick();
        QCOMPARE(dialogs.fileRequests.last().startFolder, dir.filePath(QStringLiteral("docs")));
    }
};

QTEST_MAIN(InstallFoldersTest)
#include "install_folders_test.moc"
