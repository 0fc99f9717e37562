#include "register_lookup.h"

#include "book_language.h"
#include "file_system.h"
#include "network_file.h"
#include "source_text.h"

namespace tarquela::network {

std::variant<BenchMark, std::string> registerMark(const std::filesystem::path& path,
                                                  const std::string& name) {
    const std::string file = utf8Path(path.filename());
    auto opened = NetworkFile::open(path);
    if (const auto* failure = std::get_if<StoreFailure>(&opened)) {
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "No se pudo abrir «%1»: %2"),
                    {file, storeFailureReason(*failure)});
    }
    const NetworkContent& content = std::get<std::unique_ptr<NetworkFile>>(opened)->content();
    const BenchMark* mark = content.network.find(name);
    if (!mark) {
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "«%1» no está en el registro de «%2»."),
                    {name, file});
    }
    if (!mark->height) {
        return said(
            TARQUELA_TRANSLATE_NOOP("tarquela", "«%1» no tiene cota en el registro de «%2»."),
            {name, file});
    }
    return *mark;
}

} // namespace tarquela::network
