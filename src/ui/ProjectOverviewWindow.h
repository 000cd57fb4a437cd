#pragma once
// "Översikt alla rum": one row per room with its verdict, coloured like the summary's last
// row (red where the room is too loud or has no result, green when met), sortable by any
// column. A double-click asks the main window to show that room. The window reads nothing
// itself: it is given the rows, or the records to compute them from.

#include "core/NumberFormat.h"
#include "core/ProjectData.h"
#include "core/RoomOverview.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <vector>

class QLabel;
class QProgressBar;
class QSortFilterProxyModel;
class QTableView;

namespace aurelix::ui {

class OverviewModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;
    void setRows(std::vector<RoomOverviewRow> rows);
    const std::vector<RoomOverviewRow> &rows() const { return rows_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    static constexpr int SortRole = Qt::UserRole;

  private:
    std::vector<RoomOverviewRow> rows_;
};

class ProjectOverviewWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ProjectOverviewWindow(QWidget *parent = nullptr);

    void setRows(std::vector<RoomOverviewRow> rows);
    // Computes the rows of the stored records (the project file's general record and rooms)
    // with a progress bar once it takes longer than progressDelay().
    void setProject(const TGeneralData &general, const std::vector<TRoomData> &rooms,
                    const NumberFormat &fmt);

    const std::vector<RoomOverviewRow> &rows() const;
    // Milliseconds of computing before the progress bar shows (a moment).
    int progressDelay() const { return progressDelay_; }
    void setProgressDelay(int ms) { progressDelay_ = ms; }

  signals:
    // The room number of the row the user double-clicked.
    void roomActivated(int number);

  private:
    void showCounts();

    OverviewModel *model_;
    QSortFilterProxyModel *proxy_;
    QTableView *table_;
    QProgressBar *progress_;
    QLabel *counts_;
    int progressDelay_ = 400;
};

} // namespace aurelix::ui
