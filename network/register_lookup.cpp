#include "register_lookup.h"

#include "network_file.h"

namespace tarquela::network {

std::variant<BenchMark, std::string> registerMark(const std::filesystem::path& path,
                                                  const std::string& name) {
    const std::string file = path.filename().string();
    auto opened = NetworkFile::open(path);
    if (const auto* reason = std::get_if<std::string>(&opened)) {
        return "No se pudo abrir «" + file + "»: " + *reason;
    }
    const NetworkContent& content = std::get<std::unique_ptr<NetworkFile>>(opened)->content();
    const BenchMark* mark = content.network.find(name);
    if (!mark) {
        return "«" + name + "» no está en el registro de «" + file + "».";
    }
    if (!mark->height) {
        return "«" + name + "» no tiene cota en el registro de «" + file + "».";
    }
    return *mark;
}

} // namespace tarquela::network
