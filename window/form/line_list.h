#pragma once
// A list box of text lines: cleared and appended to, one line per row. With the focus it shows
// a focus rectangle on its current line, or on its first line when it has no current one, even
// while it is empty.
#include <QListWidget>
#include <QString>

namespace trmap::form {

class LineList : public QListWidget {
    Q_OBJECT
public:
    explicit LineList(QWidget* parent);

    void Clear();
    void Append(const QString& line);
    int LineCount() const;
    QString Line(int index) const; // index from 0

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect FirstRow() const;
};

} // namespace trmap::form
