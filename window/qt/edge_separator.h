#pragma once
// A separator that paints a raised inner three-dimensional edge around its rectangle: a light
// line along the top and left, a shadow line along the bottom and right, one pixel each.
#include <QWidget>

namespace trmap::qt {

class EdgeSeparator : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace trmap::qt
