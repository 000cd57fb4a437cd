/*
 * Builds the side calculations' report header from the main window. It takes the project name and
 * path and the general-data fields, looked up by object name, and the print settings from spin
 * boxes. A missing line edit gives an empty text, and a missing spin box keeps the job's own
 * default.
 */
#include "ui/AuxReportJobs.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

namespace aurelix::ui {

namespace {

std::string FieldText(const QWidget &window, const char *name) {
    const auto *e = window.findChild<QLineEdit *>(QString::fromLatin1(name));
    return e ? e->text().toStdString() : std::string();
}

int SpinValue(const QWidget &window, const char *name, int fallback) {
    const auto *s = window.findChild<QSpinBox *>(QString::fromLatin1(name));
    return s ? s->value() : fallback;
}

} // namespace

reports::AuxReportJob AuxReportJobOf(const QWidget &window, const ProjectState &state,
                                     const QString &today) {
    reports::AuxReportJob job;
    // With no open project, title, path and general-data fields stay empty; date, room number and
    // print settings are filled in either way.
    if (!state.ProjectPath.empty()) {
        job.title = state.ProjectPath.filename().string();
        job.projectPath = state.ProjectPath.string();
        job.anl1 = FieldText(window, "Anl1");
        job.anl2 = FieldText(window, "Anl2");
        job.signatur = FieldText(window, "Signatur");
    }
    job.today = today.toStdString();
    job.roomNumber = state.Nummer;
    job.settings.textHeight = SpinValue(window, "TextStorlek", job.settings.textHeight);
    job.settings.lineSpacing = SpinValue(window, "Radavst", job.settings.lineSpacing);
    return job;
}

} // namespace aurelix::ui
