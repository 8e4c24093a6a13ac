/*
 * Small helpers for building the main window's panels, which name and size widgets, plus the
 * shared answer to a drop.
 */
#include "app/PanelParts.h"

#include "ui/Named.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace app {

QPushButton* button(const char* name, const QString& caption) {
    return ui::named(new QPushButton(caption), name);
}

QCheckBox* checkBox(const char* name, const QString& caption) {
    return ui::named(new QCheckBox(caption), name);
}

void captionWidth(QPushButton* b, int twips) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    const QStyle* st = b->style();
    const int padding =
        st->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) + 2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
    // TextShowMnemonic leaves the ampersand out of the measured width. With 60 pixels asked for, a
    // caption of 70 and padding of 8 give 78; a caption of 40 leaves 60.
    const int caption = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
    b->setMinimumWidth(qMax(ui::twipsToPixels(twips, b), caption + padding));
}

void tight(QLayout* l) {
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(4);
}

bool acceptDropAsCopy(QDropEvent* e) {
    if (!(e->possibleActions() & Qt::CopyAction))
        return false;
    // Set before accept(), which keeps this action; acceptProposedAction() would bring a proposed
    // move back.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    return true;
}

} // namespace app
