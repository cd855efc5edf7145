/*
 * Declares the command line options on a CLI11 program and binds them to the caller's variables.
 * Nothing is stored at this point: CLI11 writes through the references when it parses, so
 * `settings` and `size` must live until then.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "engine/geometry.h"
#include "native/native.h"
#include "shell/version.h"

namespace tripod {

/// The client's options, which the driver takes too.
inline void addClientOptions(CLI::App& program, NativeSettings& settings, std::optional<Size>& size) {
  const auto readSize = [&size](const std::string& text) {
    int width = 0;
    int height = 0;
    char more = 0;
    // The final `%c` catches leftovers: "640x960" converts two fields and passes, "640x960p"
    // converts three and is refused. With at most five characters for a number, neither can
    // overflow an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) != 2 || width <= 0 || height <= 0) {
      throw CLI::ValidationError("--size", "expected a width and a height, such as 640x960");
    }
    size = Size{width, height};
  };

  program.set_version_flag("--version", std::string("Tripod ") + kBuildVersion);
  program.add_option("--server", settings.serverUrl, "The login server's base address")->type_name("URL");
  program.add_option("--cdn", settings.cdnUrl, "The file server's (default: the login server's)")->type_name("URL");
  program.add_option("--channel", settings.channel, "The distribution channel (default: local)")->type_name("NAME");
  program.add_option("--home", settings.home, "Where files are kept (default: the XDG folders)")->type_name("DIR");
  program.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
}

}  // namespace tripod
