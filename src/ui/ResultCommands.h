#pragma once
// The commands that show or print the results of the project's rooms: "&Print" on
// "Sammanställning" (the shown room, or all rooms with "Skriv ut alla rum") and
// "Översikt alla rum" with its double-click back to a room on "Indata".

#include <QObject>
#include <QPointer>

namespace aurelix::ui {

class MainWindow;
class ProjectOverviewWindow;

class ResultCommands : public QObject {
    Q_OBJECT
  public:
    explicit ResultCommands(MainWindow &window);

    // "&Print" on "Sammanställning".
    void UtskriftsButtonClick();
    // "Översikt alla rum": the stored rooms of the open project, after storing what is shown.
    void OeversiktClick();
    // The overview's double-click: the room on "Indata".
    void showRoom(int number);

    // The overview window once it has been opened.
    ProjectOverviewWindow *overview() const;

  private:
    MainWindow &window_;
    QPointer<ProjectOverviewWindow> overview_;
};

} // namespace aurelix::ui
