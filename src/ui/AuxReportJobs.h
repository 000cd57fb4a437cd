#pragma once
// The header of the side calculations' reports as the main window shows it: the open
// project, the general data's fields and the print settings of "Filhantering".

#include "project/ProjectSession.h"
#include "reports/AuxReports.h"

#include <QString>

class QWidget;

namespace aurelix::ui {

reports::AuxReportJob AuxReportJobOf(const QWidget &window, const ProjectState &state,
                                     const QString &today);

} // namespace aurelix::ui
