/*
 * Builds the modal length advice: InfoDialog places it by the anchor's top right corner, and one
 * label holds the text, with its carriage returns turned into line breaks.
 */
#include "ui/LengthInfoWindow.h"

#include "components/DuctBendLists.h"
#include "ui/QtText.h"

#include <QLabel>
#include <QVBoxLayout>

namespace aurelix::ui {

LengthInfoWindow::LengthInfoWindow(QWidget *anchor)
    : InfoDialog(anchor, Corner::TopRight, Q_(LengthInfoCaption)) {
    setObjectName(QStringLiteral("LengthInfoWindow"));
    text = new QLabel(Q_(LengthInfoText).replace(QLatin1Char('\r'), QLatin1Char('\n')), this);
    text->setObjectName(QStringLiteral("text"));
    body()->addWidget(text);
    finish();
}

} // namespace aurelix::ui
