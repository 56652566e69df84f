#pragma once

#include "data/TableVersionChecker.h"

namespace TableLoader {

// Downloads one table and files its rows. A name without a row class fails before anything is fetched.
engine::Future<bool> Run(const TableVerionData& table);

// Splits at the commas outside double quotes, which stay in the fields. A backslash and an n become a line feed.
QStringList SplitFields(const QString& line);

}  // namespace TableLoader

namespace TableLoaderManager {

// Loads the tables side by side. Answers false at the first failure, while the rest go on; otherwise saves the
// versions.
engine::Future<bool> Run(const QList<TableVerionData>& tables);

}  // namespace TableLoaderManager
