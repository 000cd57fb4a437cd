// The drop filter on a room grid: a catalogue row dropped on a grid row reaches the drop
// handler with that row, anything else is refused, and the grid with its filter can be
// destroyed (its viewport's last events once reached a grid that was already half gone:
// undefined behaviour that the sanitizer build reports).

#include "ui/CatalogueDrop.h"
#include "ui/StringGrid.h"

#include <QDropEvent>
#include <QMimeData>
#include <QtTest>

#include <memory>

using namespace aurelix;
using namespace aurelix::ui;

class CatalogueDropTest : public QObject {
    Q_OBJECT

    // A drag entering at `row` and dropped there: whether the entry was accepted.
    static bool DragAndDrop(StringGrid &grid, const QMimeData &mime, int row) {
        const QPoint at = grid.visualRect(grid.model()->index(row, 0)).center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &drop);
        return enter.isAccepted();
    }

  private slots:
    void dropReachesTheHandlerAndTheGridGoesCleanly() {
        auto grid = std::make_unique<StringGrid>(3, 4, 1, 0);
        grid->resize(300, 200);
        grid->show();
        QList<int> dropped;
        new CatalogueDropTarget(
            grid.get(), [](const CatalogueDrag &, int row) { return row != 3; },
            [&](const CatalogueDrag &d, int row) { dropped << row * 10 + d.row; });
        std::unique_ptr<QMimeData> mime(CatalogueDragMime(CatalogueListKind::Silencers, 0, 5));
        QMimeData other;
        other.setText(QStringLiteral("5"));

        QVERIFY(!DragAndDrop(*grid, other, 1));
        QVERIFY(DragAndDrop(*grid, *mime, 3)); // entering is allowed, the drop is refused
        QVERIFY(DragAndDrop(*grid, *mime, 2));
        QCOMPARE(dropped, QList<int>{25});

        grid.reset();
    }
};

QTEST_MAIN(CatalogueDropTest)
#include "catalogue_drop_test.moc"
