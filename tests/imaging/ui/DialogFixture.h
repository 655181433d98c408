#pragma once
// The filter dialogs' tests: the model windows' fixture (fake platform services, no open windows)
// with the program's registry on a settings file of a fresh folder.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/RegistryStore.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/TestFolder.h"

namespace vxtest {

struct DialogFixture : ModelWindowFixture {
    std::string folder;
    std::unique_ptr<vx::SettingsFileStore> registry;

    void SetUp() override {
        ModelWindowFixture::SetUp();
        folder = makeTempDir("dialogs");
        restartRegistry();
    }
    void TearDown() override {
        ModelWindowFixture::TearDown();
        vx::setUserRegistry(nullptr);
    }
    // A fresh store on the same settings file, as the next run of the program has.
    void restartRegistry() {
        registry = std::make_unique<vx::SettingsFileStore>(settingsPath());
        vx::setUserRegistry(registry.get());
    }
    QString settingsPath() const { return QString::fromStdString(folder + "/registry.ini"); }
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : fake.messages.shown) texts.push_back(m.text);
        return texts;
    }
};

}  // namespace vxtest
