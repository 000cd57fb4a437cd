/*
 * Shows one table row per room with its verdict, fed from a vector of overview rows that
 * OverviewModel holds and a sort proxy orders. setProject builds the rows with OverviewOfRooms,
 * showing a progress bar only when that takes long, then setRows resets the model, fits the
 * columns and recounts the verdicts under the table. The model gives display text, colour,
 * alignment, tooltip and a sort key for each cell; a double click maps the sorted row back to the
 * model and emits that room's number.
 */
#include "ui/ProjectOverviewWindow.h"

#include "project/ProjectOverview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace aurelix::ui {

namespace {

bool IsNumberColumn(int column) {
    return column == ColNummer || column == ColMaxLjudLevel || column == ColLwDon ||
           column == ColErforderlig;
}

} // namespace

void OverviewModel::setRows(std::vector<RoomOverviewRow> rows) {
    // A full reset, since the row count and every cell may change at once; the views and the proxy
    // drop their old indexes.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int OverviewModel::rowCount(const QModelIndex &parent) const {
    // A valid parent would mean a child of a row, and rows have none, so the table stays flat.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OverviewModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : OverviewColumnCount;
}

QVariant OverviewModel::data(const QModelIndex &index, int role) const {
    // Rows past the end give an empty value instead of indexing outside the vector.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RoomOverviewRow &row = rows_[static_cast<size_t>(index.row())];
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(OverviewCellText(row, col));
    case Qt::ForegroundRole:
        // The verdict and the worst band's figure: green when met, red otherwise, as the
        // summary's last row draws a margin and a missing attenuation.
        if (col == ColResultat || col == ColErforderlig || col == ColSamstaBand)
            return QColor(row.verdict == Verdict::Uppfyllt ? Qt::darkGreen : Qt::red);
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(IsNumberColumn(col) ? Qt::AlignRight | Qt::AlignVCenter
                                                       : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return row.detail.empty() ? QVariant() : QString::fromStdString(row.detail);
    // The proxy sorts by this role: a key from OverviewSortKey when there is one, so such a column
    // need not sort by its text, where "10" comes before "9"; otherwise the display text.
    case SortRole:
        if (const auto key = OverviewSortKey(row, col))
            return *key;
        return QString::fromStdString(OverviewCellText(row, col));
    default:
        return {};
    }
}

QVariant OverviewModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < OverviewColumnCount)
        return QString::fromUtf8(OverviewColumnTitles[section]);
    return {};
}

// Qt::Window makes this a window of its own although it has a parent, which still owns and deletes
// it.
ProjectOverviewWindow::ProjectOverviewWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), model_(new OverviewModel(this)),
      proxy_(new QSortFilterProxyModel(this)), table_(new QTableView(this)),
      progress_(new QProgressBar(this)), counts_(new QLabel(this)) {
    setObjectName(QStringLiteral("ProjectOverviewWindow"));
    setWindowTitle(QStringLiteral("Översikt alla rum"));
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(OverviewModel::SortRole);
    proxy_->setSortLocaleAware(true);
    table_->setObjectName(QStringLiteral("OverviewTable"));
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(ColNummer, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    progress_->setObjectName(QStringLiteral("OverviewProgress"));
    progress_->hide();
    counts_->setObjectName(QStringLiteral("OverviewCounts"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(progress_);
    layout->addWidget(counts_);
    resize(920, 480);
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        // The view's index is in sorted order, so it is mapped to the model before the row is
        // looked up.
        const QModelIndex source = proxy_->mapToSource(index);
        if (source.isValid())
            emit roomActivated(model_->rows()[static_cast<size_t>(source.row())].number);
    });
}

const std::vector<RoomOverviewRow> &ProjectOverviewWindow::rows() const {
    return model_->rows();
}

void ProjectOverviewWindow::setRows(std::vector<RoomOverviewRow> rows) {
    model_->setRows(std::move(rows));
    // Column widths are fitted after the reset so they suit the new content.
    table_->resizeColumnsToContents();
    showCounts();
}

void ProjectOverviewWindow::setProject(const TGeneralData &general,
                                       const std::vector<TRoomData> &rooms,
                                       const NumberFormat &fmt) {
    QElapsedTimer clock, sinceRepaint;
    clock.start();
    sinceRepaint.start();
    progress_->setRange(0, static_cast<int>(rooms.size()));
    progress_->setValue(0);
    auto rows = OverviewOfRooms(general, rooms, fmt, [&](size_t done, size_t) {
        // Runs shorter than progressDelay_ milliseconds never show the bar.
        if (clock.elapsed() < progressDelay_)
            return true;
        if (progress_->isHidden())
            progress_->show();
        // `done` counts finished rooms, so the bar ends at rooms.size(), the range set above.
        progress_->setValue(static_cast<int>(done));
        // Repaint now and then only: the bar must not cost more than the rooms.
        if (sinceRepaint.elapsed() >= 50 || done == rooms.size()) {
            // User input is excluded, so clicks and keys wait until the rows are done while
            // painting still runs.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceRepaint.restart();
        }
        return true;
    });
    progress_->hide();
    setRows(std::move(rows));
}

void ProjectOverviewWindow::showCounts() {
    int met = 0, missing = 0, other = 0;
    // Uppfyllt counts as met, Saknas and GarEj fill the second count, and any other verdict the
    // third; e.g. 3, 1 and 1 of 5 rows read "5 rum: 3 uppfyllda, 1 för höga, 1 utan resultat".
    for (const auto &r : model_->rows()) {
        if (r.verdict == Verdict::Uppfyllt)
            ++met;
        else if (r.verdict == Verdict::Saknas || r.verdict == Verdict::GarEj)
            ++missing;
        else
            ++other;
    }
    counts_->setText(QStringLiteral("%1 rum: %2 uppfyllda, %3 för höga, %4 utan resultat")
                         .arg(model_->rows().size())
                         .arg(met)
                         .arg(missing)
                         .arg(other));
}

} // namespace aurelix::ui
