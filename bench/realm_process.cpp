/*
 * Forks a child that becomes `tripod-realm` and takes the first line of its output as its address;
 * the destructor ends and reaps it.
 */
#include "realm_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "base/asset_loader.h"

namespace tripod {

RealmProcess::RealmProcess(std::int64_t now) {
  const std::filesystem::path program = AssetLoader::shippedFolder().parent_path() / "tripod-realm";
  const std::string time = std::to_string(now);
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot start a process");
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start a process");
  if (id_ == 0) {
    // Ends the child even when the benchmark dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(ends[1], STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--port", "0", "--seed", "1", "--veteran", "--now", time.c_str(), nullptr);
    _exit(1);
  }
  // With this copy open, read() would never see the end of the pipe if the child died before
  // printing a line.
  close(ends[1]);
  for (char next = 0; read(ends[0], &next, 1) == 1 && next != '\n';) url_ += next;
  close(ends[0]);
  if (url_.empty()) throw std::runtime_error("cannot start " + program.string());
}

RealmProcess::~RealmProcess() {
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
}

}  // namespace tripod
