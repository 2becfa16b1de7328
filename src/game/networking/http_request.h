#pragma once

#include <stop_token>

#include "engine/net/byte_stream.h"
#include "game/networking/field_map.h"

namespace Game::Networking {

struct HttpRequest {
    static constexpr std::size_t MaxHeaderBytes = 65'536;
    static constexpr int MaxBodyBytes = 8'388'608;

    struct HeaderBlock {
        std::string block;      ///< Without the blank line that ends it.
        std::string following;  ///< What came after that line in the same read.
    };

    std::string Method;
    std::string Path;      ///< Percent-decoded, without the query.
    std::string RawQuery;  ///< With its "?", or empty.
    FieldMap Query;
    FieldMap Headers;
    std::string BodyBytes;

    std::string BodyText() const;

    /// Throws `HttpError`, or the stream's own failure. The stream must outlive the task.
    static Engine::Task<HttpRequest> ReadAsync(Engine::ByteStream& stream, std::stop_token ct);
    static Engine::Task<HeaderBlock> ReadHeadersAsync(Engine::ByteStream& stream,
                                                      std::stop_token ct);
};

}  // namespace Game::Networking
