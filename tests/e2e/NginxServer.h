// Debian's nginx on a free loopback port, serving one folder, with its own configuration, logs
// and temporary folders under a folder of the test; stopped when the object goes. `slow/`
// serves the same folder at a limited rate, so a test can stop the server mid-transfer.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace TestNet {

class NginxServer {
 public:
  static std::string Program() {
    for (const char* p : {"/usr/sbin/nginx", "/usr/bin/nginx"})
      if (access(p, X_OK) == 0) return p;
    return {};
  }

  NginxServer(const std::filesystem::path& root, const std::filesystem::path& folder) : folder_(folder) {
    std::filesystem::create_directories(folder / "tmp");
    port_ = FreePort();
    std::ofstream(folder / "nginx.conf")
        << "daemon off;\nmaster_process off;\nworker_processes 1;\npid " << (folder / "nginx.pid").string() << ";\n"
        << "error_log " << (folder / "error.log").string() << " warn;\n"
        << "events { worker_connections 64; }\nhttp {\n"
        << "  access_log " << AccessLog().string() << ";\n  default_type application/octet-stream;\n"
        << "  client_body_temp_path " << (folder / "tmp/body").string() << ";\n"
        << "  proxy_temp_path " << (folder / "tmp/proxy").string() << ";\n"
        << "  fastcgi_temp_path " << (folder / "tmp/fastcgi").string() << ";\n"
        << "  uwsgi_temp_path " << (folder / "tmp/uwsgi").string() << ";\n"
        << "  scgi_temp_path " << (folder / "tmp/scgi").string() << ";\n"
        << "  server {\n    listen 127.0.0.1:" << port_ << ";\n    root " << root.string() << ";\n"
        << "    location /slow/ { alias " << root.string() << "/; limit_rate 256; }\n  }\n}\n";
    Start();
  }
  ~NginxServer() { Stop(); }
  NginxServer(const NginxServer&) = delete;
  NginxServer& operator=(const NginxServer&) = delete;

  // Waits until the port answers; false when nginx did not start.
  bool Start() {
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives the test
      const std::string prefix = folder_.string() + "/", conf = (folder_ / "nginx.conf").string();
      execl(Program().c_str(), "nginx", "-p", prefix.c_str(), "-c", conf.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 200; ++i) {
      if (Answers()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::filesystem::path AccessLog() const { return folder_ / "access.log"; }

  // The paths of the requests answered with `status`, in order.
  std::vector<std::string> Requests(int status = 200) const {
    std::vector<std::string> paths;
    std::ifstream in(AccessLog());
    for (std::string line; std::getline(in, line);) {
      // ... "GET /path HTTP/1.1" 200 ...
      const auto q = line.find('"');
      std::istringstream request(line.substr(q + 1));
      std::string method, path, protocol, code;
      request >> method >> path >> protocol >> code;
      if (std::atoi(code.c_str()) == status) paths.push_back(path);
    }
    return paths;
  }
  // Forgets the requests so far.
  void ClearLog() const { std::ofstream(AccessLog(), std::ios::trunc); }

 private:
  static int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
  }
  bool Answers() const {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
  }

  std::filesystem::path folder_;
  int port_ = 0;
  pid_t pid_ = -1;
};

}  // namespace TestNet
