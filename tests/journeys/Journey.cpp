#include "journeys/Journey.h"

#include <QCoreApplication>

App& Journey::Launch(const QString& profile, const support::AppOptions& options) {
    return apps.emplace_back(profile, folder.path(), options);
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
