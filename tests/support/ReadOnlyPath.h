#pragma once
#include <QString>

// Makes a file or folder read-only for as long as it lives, and writable again after. Under
// root, whom permissions do not stop, the file system's immutable mark does it instead.
class ReadOnlyPath {
public:
    explicit ReadOnlyPath(QString path);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath &) = delete;
    ReadOnlyPath &operator=(const ReadOnlyPath &) = delete;

    // False when this machine would still let the test write there.
    bool made() const;

private:
    void setImmutable(bool on);

    QString m_path;
    bool m_immutable = false;
};
