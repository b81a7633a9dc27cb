/*
 * Maps the form's list operations onto QListWidget, with one item per line.
 */
#include "window/form/line_list.h"

namespace trmap::form {

LineList::LineList(QWidget* parent) : QListWidget(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void LineList::Clear() {
    clear();
}

void LineList::Append(const QString& line) {
    addItem(line);
}

int LineList::LineCount() const {
    return count();
}

QString LineList::Line(int index) const {
    // The index must be below LineCount(): item() returns null for a row that does not exist.
    return item(index)->text();
}

} // namespace trmap::form
