#pragma once

#include <QSettings>

#include "engine/Service.h"

namespace engine {

// Small values kept between runs, in a file that only its owner can read.
class Preferences : public Service<Preferences> {
public:
    explicit Preferences(const QString& file) : store(file, QSettings::IniFormat) {}
    ~Preferences() { Save(); }

    bool Has(const QString& key) const { return store.contains(key); }
    QString GetText(const QString& key) const { return store.value(key).toString(); }
    int GetInt(const QString& key) const { return store.value(key).toInt(); }
    void Set(const QString& key, const QVariant& value) { store.setValue(key, value); }
    void Remove(const QString& key) { store.remove(key); }
    void Clear(const QStringList& except = {});
    void Save();

private:
    QSettings store;
};

}  // namespace engine
