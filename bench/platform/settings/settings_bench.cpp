// Speed of one settings round: a group read as a window loads it, and a large store written.
#include "reg_ini_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One settings group as a window loads it: open the store, read twenty values.
void BM_SettingsGroupRead(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("SELVARION_CONFIG_DIR", dir.path().toUtf8());
    {
        TRegIniFile reg("Software\\Tavrendel\\Selvarion");
        for (int i = 0; i < 20; ++i) reg.WriteInteger("Options", QStringLiteral("Value%1").arg(i), i);
        for (int v = 0; v < 11; ++v) reg.WriteString(QStringLiteral("Version %1").arg(v), "Filename", "v.txt");
    }
    for (auto _ : state) {
        TRegIniFile reg("Software\\Tavrendel\\Selvarion");
        int sum = 0;
        for (int i = 0; i < 20; ++i) sum += reg.ReadInteger("Options", QStringLiteral("Value%1").arg(i), 0);
        benchmark::DoNotOptimize(sum);
    }
    qunsetenv("SELVARION_CONFIG_DIR");
}
BENCHMARK(BM_SettingsGroupRead)->Unit(benchmark::kMicrosecond);

// A store of 20,000 keys: opening it, changing one value and writing it back.
void BM_SettingsStoreOfManyKeys(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("SELVARION_CONFIG_DIR", dir.path().toUtf8());
    {
        TRegIniFile reg("Software\\Tavrendel\\Selvarion\\InstalledFiles");
        for (int i = 0; i < 20000; ++i) reg.WriteString(QStringLiteral("Version %1").arg(i), "Filename", "v.txt");
    }
    int round = 0;
    for (auto _ : state) {
        TRegIniFile reg("Software\\Tavrendel\\Selvarion");
        reg.WriteInteger("Options", "SaveBackups", ++round);
    }
    qunsetenv("SELVARION_CONFIG_DIR");
}
BENCHMARK(BM_SettingsStoreOfManyKeys)->Unit(benchmark::kMillisecond);

} // namespace
