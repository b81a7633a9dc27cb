#pragma once
// A group box drawn as an etched rectangle with its caption set into the top line, a few
// pixels from the left corner. Its children are placed absolutely, in its own coordinates.
#include <QGroupBox>

namespace trmap::qt {

class EtchedGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace trmap::qt
