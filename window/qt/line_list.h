#pragma once
// A list box of text lines: cleared and appended to, one line per row. With the focus it shows
// a focus rectangle on its current line, or on its first line when it has no current one, even
// while it is empty.
#include "window/form/controls.h"
#include "window/qt/bound_control.h"

#include <QListWidget>
#include <QString>

namespace trmap::qt {

class LineList : public BoundControl<QListWidget, form::LineList> {
public:
    explicit LineList(QWidget* parent);

    void Clear() override;
    void Append(std::string_view utf8Line) override;
    std::string LineText(int index) const override;
    void ScrollTo(int top) override;
    void SelectLine(int index) override;
    int LineCount() const;
    QString Line(int index) const; // index from 0

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QRect FirstRow() const;
};

} // namespace trmap::qt
