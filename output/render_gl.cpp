// The OpenGL frame of a render engine: the state, the lights, the textures
// made square, the faces drawn (grouped by texture when textured), and the
// picture read back.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>

#include "core/color_index.h"
#include "core/geo_polygon.h"
#include "core/interactive_update.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/render_engine.h"
#include "output/render_face_geometry.h"
#include "platform/gl_context.h"

namespace {

double RenderGlDot(const GeoVector3& a, const GeoVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A vertex handed to the tessellator: its place and texture coordinates.
struct RenderGlVertex {
  GLdouble xyz[3];
  GLdouble st[2];
  bool textured;
};

// Called by the tessellator with the pointer given to gluTessVertex. The texture coordinates go
// first, because glVertex takes whatever coordinates are current at that moment.
void APIENTRY RenderGlTessVertex(void* data) {
  auto* v = static_cast<RenderGlVertex*>(data);
  if (v->textured) glTexCoord2dv(v->st);
  glVertex3dv(v->xyz);
}

struct RenderGlFrameState {
  int display = 2;
  bool textures = false;  // texture coordinates and texturing in use
  bool fast = false;      // the camera-moving flag applies
  GLUtesselator* tess = nullptr;
  // A deque, because emplace_back leaves its earlier elements in place: the tessellator holds
  // pointers to them until the polygon is ended, and a growing vector would move them.
  std::deque<RenderGlVertex> vertices;  // kept while a face is tessellated
};

}  // namespace

bool TEV_RENDER_ENGINE::RenderOpenGL(bool first, const TevProject* project, TevImage* picture, int* messageId) {
  TevByteView settings = TevGS().View3D();
  displayMode = settings.Int(TevSettings3D::GlDisplay);
  textureFilter = settings.Int(TevSettings3D::GlTextureMapping);
  shading = settings.Int(TevSettings3D::GlShading);
  // The options above must be read before this: while the scene is collected, UsesTextures decides
  // by them whether entities get textures at all.
  if (first && project && !collected_) CollectScene(*project);
  return RenderGL(first, picture, messageId);
}

// Settles once for each face whether it can be drawn, whether it needs the tessellator and how its
// texture lies. It uses only the geometry and makes no OpenGL calls, so it can run before a frame
// is begun.
void TEV_RENDER_ENGINE::PrepareGLFaces() {
  std::vector<GeoPoint2> projected;
  // A plane normal for every face, in the order of the scene, left out or
  // not; each frame turns it to the camera.
  glNormals_.clear();
  for (auto& object : scene_.Objects())
    for (auto& group : object->groups)
      for (auto& face : group->faces) {
        // Added before any continue, so that the index of a normal stays equal to the face's place
        // in the scene; the drawing loops count faces the same way.
        GeoVector3& facing = glNormals_.emplace_back(GeoVector3{0, 0, 0});
        if (face->number == -1) continue;
        GeoPlane plane{0, 0, 0, 0};
        if (!TevRenderFacePlane(*face, &plane)) {
          // Marks a face without a plane as left out; the drawing loops and later preparations
          // skip it.
          face->number = -1;
          continue;
        }
        GeoVector3 n{plane.a, plane.b, plane.c};
        // A face with holes or not convex goes through the tessellator.
        face->tessellate = !face->Holes().empty();
        if (!face->tessellate && !face->simple) {
          // Convexity is tested in 2D. Dropping the axis the normal leans on most keeps the
          // outline from collapsing to a line.
          int axis = TevRenderDominantAxis(plane);
          projected.resize(face->vertices.size());
          for (size_t i = 0; i < face->vertices.size(); ++i)
            TevProjectPointToPlane(axis, face->vertices[i], &projected[i]);
          int kind = 0;
          bool convex = GeoPolygonConvexity(projected.data(), static_cast<int>(projected.size()), &kind) == 0 &&
                        kind == GEO_POLYGON_CONVEX;
          if (convex) face->simple = true;
          else face->tessellate = true;
        }
        facing = n;
        if (face->texture && !face->texture->failed) {
          // v is n x u, which lies in the face at a right angle to u. With n = (0, 0, 1) and u =
          // (1, 0, 0) it is (0, 1, 0).
          TevRenderTextureFrame& frame = face->EditFrame();
          TevRenderNormalize3(&frame.u);
          const GeoVector3& u = frame.u;
          frame.v = {n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x};
        }
      }
}

// Runs in every frame, but a texture already in true colour and of the right size is passed over.
// It needs the frame's OpenGL context, which the scaling relies on.
void TEV_RENDER_ENGINE::PrepareGLTextures() {
  // Limits the side to between 8 and 4096 pixels.
  int maxExponent = std::clamp(TevGS().View3D().Int(TevSettings3D::GlMaxTextureExponent), 3, 12);
  for (auto* list : {&textures_, &pictures_})
    for (TevTexture* texture : *list) {
      if (texture->failed) continue;
      // n becomes the largest power of two that fits both sides and the limit: a 300 x 200 texture
      // gets 128, as 256 is more than 200.
      int n = 1, e = 0;
      while (e < maxExponent && (n << 1) <= std::min(texture->width, texture->height)) n <<= 1, ++e;
      if (!texture->trueColour) {
        // Through the palette into blue, green, red bytes.
        int stride = (texture->width * 3 + 3) / 4 * 4;
        // Rows are padded to 4 bytes, as the unpack alignment expects: 5 pixels take 15 bytes and
        // are stored in 16.
        std::vector<uint8_t> expanded(static_cast<size_t>(stride) * texture->height);
        for (int row = 0; row < texture->height; ++row)
          for (int column = 0; column < texture->width; ++column) {
            // One byte a pixel indexes palette entries of 4 bytes, of which the first three are
            // copied.
            int index = texture->pixels[static_cast<size_t>(row) * texture->stride + column];
            std::memcpy(&expanded[static_cast<size_t>(row) * stride + column * 3], &texture->palette[4 * index], 3);
          }
        texture->pixels = std::move(expanded);
        texture->stride = stride;
        texture->trueColour = true;
      }
      if (texture->width == n && texture->height == n) continue;
      int stride = (n * 3 + 3) / 4 * 4;
      std::vector<uint8_t> scaled(static_cast<size_t>(stride) * n);
      glPixelStorei(GL_PACK_ALIGNMENT, 4);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      // The bytes are in blue, green, red order, but scaling treats the three channels alike, so
      // naming them GL_RGB does not mix them up.
      if (gluScaleImage(GL_RGB, texture->width, texture->height, GL_UNSIGNED_BYTE, texture->pixels.data(), n, n,
                        GL_UNSIGNED_BYTE, scaled.data()) != 0) {
        // Faces with a failed texture are drawn in their plain colour.
        texture->failed = true;
        continue;
      }
      // Must be taken before width and height are overwritten. It keeps the shape of the original:
      // 300 x 200 gives 1.5, by which RenderGlDrawFace widens the square texture again.
      texture->scale = static_cast<double>(texture->width) / texture->height;
      texture->pixels = std::move(scaled);
      texture->width = texture->height = n;
      texture->stride = stride;
    }
}

namespace {

// Draws one face in the current mode: its outline alone for 0, outline and black filling for 1, a
// coloured or textured filling for 2. Convex faces go straight to OpenGL, the others through
// state.tess, which must already have its callbacks.
void RenderGlDrawFace(RenderGlFrameState& state, const TevRenderGroup& group, TevRenderFace& face,
                      const GeoVector3& facing) {
  // Nearly black faces turn white, so that their lines show on a dark ground. The change is
  // written into the face and stays for later frames.
  if (face.red < 5 && face.green < 5 && face.blue < 5) face.red = face.green = face.blue = 255;
  if (state.display != 2) {
    glColor3ub(face.red, face.green, face.blue);
    glBegin(GL_LINE_LOOP);
    for (const GeoPoint3& v : face.vertices) glVertex3d(v.x, v.y, v.z);
    glEnd();
    if (state.display == 0) return;
  }
  glNormal3d(facing.x, facing.y, facing.z);
  bool usable = face.texture && !face.texture->failed;
  bool textured = state.textures && usable;
  // In hidden-line mode the filling is there for its depth: it covers the lines of whatever lies
  // behind.
  if (state.display == 1) glColor3ub(0, 0, 0);
  else if (!textured) glColor3ub(face.red, face.green, face.blue);

  auto texel = [&](const GeoPoint3& p, GLdouble* st) {
    if (!textured) return;
    const TevTexture& t = *face.texture;
    if (group.transparent) {
      const TevRenderPicture& picture = group.Picture();
      const GeoPoint3& o = picture.origin;
      // A picture is placed by plan distance across and by z alone upwards, measured from its own
      // origin.
      st[0] = ((p.x - o.x) * picture.u.x + (p.y - o.y) * picture.u.y) / t.sizeU;
      st[1] = (p.z - o.z) * picture.v.z;
    } else {
      const TevRenderTextureFrame& frame = face.Frame();
      GeoVector3 d{p.x - frame.origin.x, p.y - frame.origin.y, p.z - frame.origin.z};
      // Distance along u in texture widths. With sizeU = 0.5 and scale = 1, a point 2 along u gets
      // 4, so the texture repeats four times on the way.
      st[0] = RenderGlDot(d, frame.u) / (t.sizeU * t.scale);
      st[1] = RenderGlDot(d, frame.v) / t.sizeV;
    }
  };

  // GL_POLYGON is only defined for convex outlines, which is why PrepareGLFaces sorted the faces.
  if (!face.tessellate) {
    glBegin(GL_POLYGON);
    for (const GeoPoint3& v : face.vertices) {
      GLdouble st[2] = {0, 0};
      texel(v, st);
      if (textured) glTexCoord2dv(st);
      glVertex3d(v.x, v.y, v.z);
    }
    glEnd();
    return;
  }
  state.vertices.clear();
  gluTessBeginPolygon(state.tess, &face);
  auto contour = [&](const auto& points) {
    gluTessBeginContour(state.tess);
    for (const GeoPoint3& p : points) {
      // The vertex is stored first and its address handed over, so the callback later finds the
      // coordinates that texel writes into it.
      RenderGlVertex& v = state.vertices.emplace_back(RenderGlVertex{{p.x, p.y, p.z}, {0, 0}, textured});
      texel(p, v.st);
      gluTessVertex(state.tess, v.xyz, &v);
    }
    gluTessEndContour(state.tess);
  };
  contour(face.vertices);
  // Holes are further contours of the same polygon. Under GLU's default odd winding rule their
  // inside stays empty, whichever way the ring runs.
  for (const auto& ring : face.Holes()) contour(ring->vertices);
  gluTessEndPolygon(state.tess);
}

// The normal of the k-th face of the scene turned to the side of its plane
// the camera is on, so that a face is lit as the side seen faces the light
// (as the ray caster lights it); none for a face added after the
// preparation.
GeoVector3 RenderGlFacing(const std::vector<GeoVector3>& normals, size_t k, const TevRenderFace& face,
                          const GeoPoint3& eye) {
  if (k >= normals.size() || face.vertices.empty()) return {0, 0, 0};
  const GeoVector3& n = normals[k];
  const GeoPoint3& v = face.vertices[0];
  GeoVector3 toFace{v.x - eye.x, v.y - eye.y, v.z - eye.z};
  // A positive product means the eye is behind the face. With the eye 10 above a face whose normal
  // is (0, 0, -1), toFace is (0, 0, -10), the product is 10, and the normal turns to (0, 0, 1).
  return RenderGlDot(toFace, n) > 1e-7 ? GeoVector3{-n.x, -n.y, -n.z} : n;
}

}  // namespace

// Draws and reads back one frame. The order matters: the view must be set before the lights, the
// pictures loaded before the textures are made square, and the pixels read while frame still
// exists, since it is released on return.
bool TEV_RENDER_ENGINE::RenderGL(bool first, TevImage* picture, int* messageId) {
  if (!prepared_ || first) {
    if (!prepared_) PrepareGLFaces();
    prepared_ = true;
  }
  TevGlService* service = TevGL();
  std::unique_ptr<TevGlFrame> frame = service ? service->BeginFrame(camera_.width, camera_.height) : nullptr;
  if (!frame) {
    if (messageId) *messageId = TEV_STR_GL_INIT_FAILED;
    return false;
  }
  TevByteView settings = TevGS().View3D();
  RenderGlFrameState state;
  state.display = displayMode;
  // While the view is being moved, this setting trades quality for speed: flat shading and no
  // textures.
  state.fast = TevInteractiveUpdate() && settings.Int(TevSettings3D::GlFastCamera) != 0;
  bool night = settings.Flag(TevSettings3D::Night);
  const int w = camera_.width, h = camera_.height;

  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Near 0 and far -1 leave x and y alone but turn depth z into 2z - w. What shows therefore
  // begins at 2nf / (n + f): with near 1 and far 100 at about 1.98. The calls multiply, so this
  // one acts after the perspective.
  glOrtho(-1, 1, -1, 1, 0, -1);
  gluPerspective(45, static_cast<double>(w) / h, settings.Double(TevSettings3D::GlNear),
                 settings.Double(TevSettings3D::GlFar));
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const GeoPoint3& eye = camera_.position;
  // Has to come before the lights: OpenGL transforms a light's position and direction by the
  // modelview matrix in force when they are given.
  gluLookAt(eye.x, eye.y, eye.z, eye.x + camera_.central.x, eye.y + camera_.central.y, eye.z + camera_.central.z,
            camera_.up.x, camera_.up.y, camera_.up.z);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glShadeModel(shading == 1 && !state.fast ? GL_SMOOTH : GL_FLAT);
  // Smoothed lines carry their coverage in alpha, so they need blending to look smooth.
  if (displayMode != 2 && shading == 1) {
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glLineWidth(1.5f);
  }
  if (displayMode == 2) {
    GLfloat ambient[4] = {0.55f, 0.55f, 0.55f, 1}, nightAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
    GLfloat specular[4] = {0.3f, 0.3f, 0.3f, 1}, diffuse[4] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, night ? nightAmbient : ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 100);
    // A face's colour is its ambient and diffuse reflectance, so the light
    // around is the ray caster's ambient share: a stronger one (with each
    // light's own ambient on top) lit three quarters of a face before any
    // sun, and a pure colour reached full strength on every face turned
    // anywhere near the sun, the faces of a roof in one flat colour.
    const GLfloat around = static_cast<GLfloat>(shading_.ambient);
    GLfloat model[4] = {around, around, around, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, model);
    // From the enabling on, glColor sets the ambient and diffuse material in place of the values
    // given above; specular and shininess stay.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
  }
  if (settings.Flag(TevSettings3D::Fog) && !TevInteractiveUpdate()) {
    uint8_t r = 0, g = 0, b = 0;
    TevColorIndexToRgb(settings.Int(TevSettings3D::FogColor), &r, &g, &b);
    GLfloat colour[4] = {r / 256.0f, g / 256.0f, b / 256.0f, 1};
    glFogf(GL_FOG_START, static_cast<GLfloat>(settings.Double(TevSettings3D::FogMinDistance)));
    glFogf(GL_FOG_END, static_cast<GLfloat>(settings.Double(TevSettings3D::FogMaxDistance)));
    glFogf(GL_FOG_DENSITY, 0.1f);
    glFogfv(GL_FOG_COLOR, colour);
    // Clearing with the fog's colour lets distant faces fade into the background.
    glClearColor(colour[0], colour[1], colour[2], 1);
    glHint(GL_FOG_HINT, GL_NICEST);
    glEnable(GL_FOG);
  }
  if (displayMode == 2) {
    glEnable(GL_LIGHTING);
    GLint most = 8;
    // Lights are taken in list order, and those beyond the library's number are left out.
    glGetIntegerv(GL_MAX_LIGHTS, &most);
    int i = 0;
    for (const TevRenderLight& light : scene_.lights) {
      if (i >= most) break;  // beyond what the library holds
      GLenum id = GL_LIGHT0 + i++;
      GLfloat position[4] = {float(light.position.x), float(light.position.y), float(light.position.z), 1};
      GLfloat colour[4] = {float(light.red), float(light.green), float(light.blue), 1};
      // A ninth of the light's colour: a sun of 0.9 adds 0.1.
      GLfloat ambient[4] = {colour[0] / 9, colour[1] / 9, colour[2] / 9, 1};
      glLightfv(id, GL_POSITION, position);
      glLightfv(id, GL_AMBIENT, ambient);
      glLightfv(id, GL_DIFFUSE, colour);
      // Dims by 1 / (1 + 0.9 / intensity * d * d): intensity 90 gives one half at distance 10. The
      // test avoids a division by zero.
      if (light.intensity > 0) glLightf(id, GL_QUADRATIC_ATTENUATION, static_cast<GLfloat>(0.9 / light.intensity));
      if (light.kind == 1 || light.kind == 2) {
        GLfloat direction[3] = {float(light.direction.x), float(light.direction.y), float(light.direction.z)};
        glLightfv(id, GL_SPOT_DIRECTION, direction);
        // OpenGL rejects an exponent outside 0 to 128.
        glLightf(id, GL_SPOT_EXPONENT, std::clamp(static_cast<GLfloat>(light.exponent), 0.0f, 128.0f));
      }
      if (light.kind == 2) {
        // A cosine of 0.5 gives a half angle of 60 degrees. The clamp keeps rounding from making
        // acos fail, and 90 is the widest cone OpenGL takes besides the full 180.
        double cutoff = std::acos(std::clamp(light.coneCosine, -1.0, 1.0)) * 57.2957795131;
        glLightf(id, GL_SPOT_CUTOFF, static_cast<GLfloat>(std::min(cutoff, 90.0)));
      }
      glEnable(id);
    }
  }

  // Door and window openings take their pictures.
  for (auto& object : scene_.Objects())
    for (auto& group : object->groups) {
      if (!group->transparent || group->pictureLoaded) continue;
      const std::string& name = group->Picture().name;
      const TevTexture* picture = name.empty() ? nullptr : LoadBitmapTexture(name);
      for (auto& face : group->faces)
        if (face->number != -1) face->texture = picture;
      // Set even when no picture was found, so the lookup is not repeated in each frame.
      group->pictureLoaded = true;
    }
  // After the loop above, because that may add entries to pictures_.
  PrepareGLTextures();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  GLint filter = textureFilter == 1 ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // No mipmaps are made, and the default minifying filter would need them for the texture to be
  // used at all.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  state.textures = displayMode == 2 && textureFilter != 0 && !state.fast;
  if (state.textures) glEnable(GL_TEXTURE_2D);
  else glDisable(GL_TEXTURE_2D);

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (displayMode == 1) {
    // Pushes the fillings back a little, so that the outlines lying in the same planes pass the
    // depth test.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.6f, 0);
    glShadeModel(GL_SMOOTH);
  }
  state.tess = gluNewTess();
  gluTessCallback(state.tess, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(glBegin));
  gluTessCallback(state.tess, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(RenderGlTessVertex));
  gluTessCallback(state.tess, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(glEnd));

  if (state.textures) {
    // One pass for each texture, so each is uploaded once a frame, and a last one with nullptr for
    // the faces without a usable texture.
    std::vector<const TevTexture*> passes(textures_.begin(), textures_.end());
    passes.insert(passes.end(), pictures_.begin(), pictures_.end());
    passes.push_back(nullptr);
    for (const TevTexture* pass : passes) {
      // The faces of a failed texture are not lost: own is nullptr for them, so the last pass
      // draws them.
      if (pass && pass->failed) continue;
      if (pass) {
        glTexImage2D(GL_TEXTURE_2D, 0, 3, pass->width, pass->height, 0, GL_BGR, GL_UNSIGNED_BYTE,
                     pass->pixels.data());
        glEnable(GL_TEXTURE_2D);
      } else {
        glDisable(GL_TEXTURE_2D);
      }
      size_t k = 0;
      for (auto& object : scene_.Objects())
        for (auto& group : object->groups)
          for (auto& face : group->faces) {
            // Counted before any skip and from 0 again in each pass, to stay in step with
            // glNormals_.
            size_t index = k++;
            if (face->number == -1) continue;
            const TevTexture* own = face->texture && !face->texture->failed ? face->texture : nullptr;
            if (own == pass) RenderGlDrawFace(state, *group, *face, RenderGlFacing(glNormals_, index, *face, eye));
          }
    }
  } else {
    size_t k = 0;
    for (auto& object : scene_.Objects())
      for (auto& group : object->groups) {
        for (auto& face : group->faces) {
          size_t index = k++;
          if (face->number != -1) RenderGlDrawFace(state, *group, *face, RenderGlFacing(glNormals_, index, *face, eye));
        }
        // Loose lines belong to the two line modes; a solid view leaves them out.
        if (displayMode != 2 && !group->Lines().empty()) {
          glColor3ub(group->lineRed, group->lineGreen, group->lineBlue);
          glBegin(GL_LINES);
          for (const GeoSegment3& line : group->Lines()) {
            glVertex3d(line.p1.x, line.p1.y, line.p1.z);
            glVertex3d(line.p2.x, line.p2.y, line.p2.z);
          }
          glEnd();
        }
      }
  }
  gluDeleteTess(state.tess);
  glFlush();

  // Read back: rows bottom first, padded to 4 bytes.
  size_t stride = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
  std::vector<uint8_t> bytes(stride * h);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
  if (picture) {
    *picture = TevImage(w, h);
    for (int y = 0; y < h; ++y) {
      // OpenGL's first row is the bottom one, so picture row 0 is read from row h - 1.
      const uint8_t* row = &bytes[static_cast<size_t>(h - 1 - y) * stride];
      for (int x = 0; x < w; ++x) picture->SetPixel(x, y, TevArgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
    }
  }
  return true;
}
