#pragma once
// A list box of text lines: cleared and appended to, one line per row.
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
};

} // namespace trmap::form
