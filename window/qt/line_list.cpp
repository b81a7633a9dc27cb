#include "window/qt/line_list.h"

#include "window/qt/utf8_text.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

namespace trmap::qt {

LineList::LineList(QWidget* parent) : BoundControl(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // Line by line, so that the scroll bar's value is the first line in view.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
        if (OnScroll) {
            OnScroll(top);
        }
    });
    // A click on a line, also on the current one again; the keys move the current line.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* clicked) {
        if (OnLineClick) {
            OnLineClick(row(clicked));
        }
    });
    connect(this, &QListWidget::currentRowChanged, this, [this](int line) {
        if (line >= 0 && hasFocus() && OnLineClick) {
            OnLineClick(line);
        }
    });
}

std::string LineList::LineText(int index) const {
    return index >= 0 && index < count() ? ToUtf8(item(index)->text()) : std::string();
}

void LineList::ScrollTo(int top) {
    verticalScrollBar()->setValue(top);
}

// The list without the focus: its current row's change runs no OnLineClick.
void LineList::SelectLine(int index) {
    setCurrentRow(index);
}

void LineList::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(viewport()->mapFrom(this, event->pos()));
    if (!OnCopyLine || !index.isValid()) {
        return;
    }
    QMenu menu(this);
    const QAction* copy = menu.addAction(QStringLiteral("Kopírovat označení listu"));
    if (menu.exec(event->globalPos()) == copy) {
        OnCopyLine(index.row());
    }
}

void LineList::Clear() {
    clear();
}

void LineList::Append(std::string_view utf8Line) {
    addItem(FromUtf8(utf8Line));
}

int LineList::LineCount() const {
    return count();
}

QString LineList::Line(int index) const {
    return item(index)->text();
}

// The item view draws the focus on the current line only; a list without one would show
// nothing at all.
void LineList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!hasFocus() || currentIndex().isValid()) {
        return;
    }
    QPainter painter(viewport());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Also when the focus came with the mouse: some styles draw focus for the keyboard only.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    option.rect = FirstRow();
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

// The first line's rectangle, also when there is no line to give it.
QRect LineList::FirstRow() const {
    if (count() > 0) {
        return visualItemRect(item(0));
    }
    const int height = qMin(fontMetrics().height() + 2, viewport()->height());
    return QRect(0, 0, viewport()->width(), height);
}

} // namespace trmap::qt
