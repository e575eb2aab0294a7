// The web build's self-check: Bullet and SQLite compiled to WebAssembly, engine code built for
// the web, and the data folder's persistence. In a browser it also opens a WebGL 2 canvas that
// marks the last touch, so tests can see drawing, and touches reaching the engine's input.
// Every result is one line "web-check: NAME {json}"; the last is "web-check: ok" or
// "web-check: failed", and under node the exit code says the same.

#include <AL/al.h>
#include <AL/alc.h>
#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <sqlite3.h>

#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/res/log.h"
#include "engine/res/resources.h"
#include "web/page.h"
#include "web/touch_feed.h"

namespace {

bool all_passed = true;

void report(const char* name, bool passed, const std::string& json) {
  std::printf("web-check: %s %s\n", name, json.c_str());
  if (!passed) {
    std::printf("web-check: %s FAILED\n", name);
    all_passed = false;
  }
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A sphere dropped on a ground plane comes to rest on it, and a ray from above meets its top.
void check_physics() {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));

  btStaticPlaneShape ground_shape(btVector3(0, 1, 0), 0);
  btCollisionObject ground;
  ground.setCollisionShape(&ground_shape);
  world.addCollisionObject(&ground, 1, -1);

  const float radius = 0.5f;
  btSphereShape ball_shape(radius);
  btVector3 inertia;
  ball_shape.calculateLocalInertia(1, inertia);
  btRigidBody ball(1, nullptr, &ball_shape, inertia);
  ball.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 5, 0)));
  world.addRigidBody(&ball, 1, -1);

  for (int step = 0; step < 240; ++step) world.stepSimulation(1.0f / 60, 0);
  const float rest_y = ball.getWorldTransform().getOrigin().y();

  btVector3 from(0, 10, 0), to(0, -1, 0);
  btCollisionWorld::ClosestRayResultCallback ray(from, to);
  world.rayTest(from, to, ray);
  const bool ray_hit = ray.hasHit() && ray.m_collisionObject == &ball;
  const float hit_y = ray.hasHit() ? ray.m_hitPointWorld.y() : 0;

  world.removeRigidBody(&ball);
  world.removeCollisionObject(&ground);

  char json[160];
  std::snprintf(json, sizeof json, R"({"rest_y":%.3f,"ray_hit":%s,"hit_y":%.3f})", rest_y,
                ray_hit ? "true" : "false", hit_y);
  report("physics",
         std::fabs(rest_y - radius) < 0.02f && ray_hit && std::fabs(hit_y - 2 * radius) < 0.02f,
         json);
}

// The engine code that builds for the web links and behaves as on the desktop, and errors
// thrown as exceptions (bad scene files, a store that cannot open) are caught, not fatal.
void check_engine() {
  bool caught = false;
  try {
    (void)std::stoi("not a number");
  } catch (const std::invalid_argument&) {
    caught = true;
  }
  veldt::log_line("web-check: engine log");
  const bool names = veldt::Resources::valid_name("My/Textrues/12") &&
                     !veldt::Resources::valid_name("../etc/passwd");
  const float moved = veldt::move_towards(0.0f, 10.0f, 2.5f);
  const bool logged = veldt::platform_log().contains("web-check: engine log");
  char json[160];
  std::snprintf(json, sizeof json, R"({"names":%s,"move_towards":%.2f,"log":%s,"exceptions":%s})",
                names ? "true" : "false", moved, logged ? "true" : "false",
                caught ? "true" : "false");
  report("engine", names && moved == 2.5f && logged && caught, json);
}

struct DbClose {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
// Kept open for the life of the program, as the preference store keeps its database.
std::unique_ptr<sqlite3, DbClose> prefs_db;

bool exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  std::printf("web-check: sqlite: %s: %s\n", sql, error ? error : "?");
  sqlite3_free(error);
  return false;
}

std::string query_text(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  std::string value;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  return value;
}

// A counter in the data folder, raised by one per run in its own committed WAL transaction
// and saved at once: a second run (or a reload of the page) sees the first one's count.
void check_prefs(const std::string& data_dir) {
  const std::string path = data_dir + "/check.sqlite3";
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  prefs_db.reset(raw);
  if (opened != SQLITE_OK) {
    report("prefs", false, "{\"open\":" + quoted(sqlite3_errmsg(raw)) + "}");
    return;
  }
  sqlite3* db = prefs_db.get();
  const std::string journal = query_text(db, "PRAGMA journal_mode=WAL");
  bool ok = exec(db, "PRAGMA synchronous=FULL") &&
            exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  const std::string before = query_text(db, "SELECT value FROM prefs WHERE key='runs'");
  const int runs = (before.empty() ? 0 : std::stoi(before)) + 1;
  const std::string write =
      "INSERT OR REPLACE INTO prefs VALUES('runs', " + std::to_string(runs) + ")";
  ok = ok && exec(db, "BEGIN IMMEDIATE") && exec(db, write.c_str()) && exec(db, "COMMIT");
  veldt_persist_sync();
  const std::string integrity = query_text(db, "PRAGMA integrity_check");
  report("prefs", ok && journal == "wal" && integrity == "ok",
         "{\"runs\":" + std::to_string(runs) + ",\"journal\":" + quoted(journal) +
             ",\"integrity\":" + quoted(integrity) + ",\"sqlite\":" + quoted(sqlite3_libversion()) +
             "}");
}

void print_arguments(int argc, char** argv) {
  std::string json = "[";
  for (int i = 1; i < argc; ++i) json += (i > 1 ? "," : "") + quoted(argv[i]);
  std::printf("web-check: args %s]\n", json.c_str());
}

// The browser part: a canvas cleared to a sky colour with a ground band, and a square at the
// last touch. Touches come through the engine's input, as the game gets them.
struct Canvas {
  GLFWwindow* window = nullptr;
  std::unique_ptr<veldt::TouchFeed> touches;
  veldt::Input input;
  veldt::Vec2 last_touch{-1, -1};
  int frame = 0;
};
Canvas canvas;

void print_touches() {
  for (const veldt::Touch& touch : canvas.input.touches()) {
    if (touch.phase == veldt::TouchPhase::Stationary) continue;
    std::printf(
        "web-check: touch {\"frame\":%d,\"finger\":%d,\"phase\":\"%s\",\"x\":%d,\"y\":%d}\n",
        canvas.frame, touch.finger_id, veldt::touch_phase_name(touch.phase),
        static_cast<int>(touch.position.x), static_cast<int>(touch.position.y));
    canvas.last_touch = touch.position;
  }
}

void fill(int x, int y, int width, int height, float r, float g, float b) {
  glScissor(x, y, width, height);
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void frame() {
  canvas.touches->deliver(canvas.input);
  print_touches();
  int width = 0, height = 0;
  emscripten_get_canvas_element_size("#canvas", &width, &height);
  glViewport(0, 0, width, height);
  glEnable(GL_SCISSOR_TEST);
  fill(0, 0, width, height, 0.55f, 0.75f, 0.95f);
  fill(0, 0, width, height / 3, 0.80f, 0.62f, 0.30f);
  // The scissor counts from the bottom, the touch from the top.
  const int x = static_cast<int>(canvas.last_touch.x);
  const int y = height - static_cast<int>(canvas.last_touch.y);
  if (x >= 0) fill(x - 20, y - 20, 40, 40, 0.8f, 0.1f, 0.1f);
  if (canvas.frame++ == 0) {
    std::printf("web-check: frame {\"width\":%d,\"height\":%d}\n", width, height);
  }
  canvas.input.end_frame();
}

// Sound through OpenAL on WebAudio: a device and a context open, as the game's audio does.
void open_audio() {
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (context) alcMakeContextCurrent(context);
  report("audio", context != nullptr, context ? "{\"device\":true}" : "{\"device\":false}");
}

bool open_canvas() {
  if (!glfwInit()) return false;
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  int width = 0, height = 0;
  emscripten_get_canvas_element_size("#canvas", &width, &height);
  canvas.window = glfwCreateWindow(width, height, "web-check", nullptr, nullptr);
  if (!canvas.window) return false;
  glfwMakeContextCurrent(canvas.window);
  canvas.touches = std::make_unique<veldt::TouchFeed>("#canvas");
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  report("canvas", version != nullptr, "{\"gl\":" + quoted(version ? version : "") + "}");
  return true;
}

}  // namespace

// The host overlay's C path, reached from the browser tests as Module._web_check_video(N) and
// Module._web_check_notice().
extern "C" EMSCRIPTEN_KEEPALIVE void web_check_video(int seconds) {
  veldt_page_rewarded_video(seconds,
                            [](int paid) { std::printf("web-check: video paid %d\n", paid); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void web_check_notice() {
  veldt_page_toast("已保存 saved", 0);
  veldt_page_notice("用户协议 Terms", "<b>plain text</b>", "https://example.org/terms");
}

int main(int argc, char** argv) {
  std::string data_dir = "/data";
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--data-dir") data_dir = argv[i + 1];
  }
  print_arguments(argc, argv);
  check_physics();
  check_engine();
  check_prefs(data_dir);

  const bool in_browser = veldt_page_in_browser();
  bool drawing = false;
  if (in_browser) {
    drawing = open_canvas();
    if (!drawing) report("canvas", false, "{}");
    open_audio();
  }
  std::printf("web-check: %s\n", all_passed ? "ok" : "failed");
  if (!in_browser) return all_passed ? 0 : 1;
  // The page stays for the tests' taps, reloads and host calls.
  if (drawing) emscripten_set_main_loop(frame, 0, false);
  return 0;
}
