// The page's side of WebCanvas: Canvas2D contexts by id. Each canvas keeps a stack of layers;
// a group draws into a fresh layer that is composited into the one below when it ends.
mergeInto(LibraryManager.library, {
  $CGC__postset: 'Module["cgCanvas"] = CGC;',
  $CGC: {
    canvases: [null],
    free: [],
    make: function (w, h) {
      if (typeof OffscreenCanvas === 'function') return new OffscreenCanvas(w, h);
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      return c;
    },
    // Registers a canvas (the page's own, or one made here); returns its id.
    add: function (canvas) {
      const ctx = canvas.getContext('2d');
      if (!ctx) return 0;
      const entry = { canvas: canvas, layers: [ctx] };
      const id = CGC.free.length ? CGC.free.pop() : CGC.canvases.length;
      CGC.canvases[id] = entry;
      return id;
    },
    top: function (id) {
      const layers = CGC.canvases[id].layers;
      return layers[layers.length - 1];
    },
    css: function (r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
             Math.round(b * 255) + ',' + a + ')';
    },
    font: function (size, bold) {
      return (bold ? 'bold ' : '') + size + 'px sans-serif';
    },
    // Lines of `text` wrapped to `width` at word boundaries, inside a word where one word is
    // wider than the line; explicit newlines always break.
    wrap: function (ctx, text, width) {
      const wraps = isFinite(width) && width > 0;
      const lines = [];
      for (const paragraph of text.split('\n')) {
        if (!wraps) {
          lines.push(paragraph);
          continue;
        }
        let line = '';
        for (const token of paragraph.split(/( +)/)) {
          if (token === '') continue;
          // Spaces at the end of a line take no room.
          if (token.trim() === '' || ctx.measureText(line + token).width <= width) {
            line += token;
            continue;
          }
          if (line.trim() !== '') {
            lines.push(line.trimEnd());
            line = '';
          }
          let word = line + token;
          while (ctx.measureText(word).width > width && word.length > 1) {
            let n = 1;
            while (n < word.length && ctx.measureText(word.slice(0, n + 1)).width <= width) n++;
            lines.push(word.slice(0, n));
            word = word.slice(n);
          }
          line = word;
        }
        lines.push(line.trimEnd());
      }
      return lines;
    },
    layout: function (ctx, text, width, size, bold) {
      ctx.font = CGC.font(size, bold);
      const m = ctx.measureText('Mg');
      const ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : size * 0.93;
      const descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : size * 0.24;
      const lines = CGC.wrap(ctx, text, width);
      return { lines: lines, ascent: ascent, lineHeight: ascent + descent };
    },
    blurLine: function (v, start, n, step, radius, edge, prefix) {
      prefix[0] = 0;
      for (let i = 0; i < n; i++) prefix[i + 1] = prefix[i] + v[start + i * step];
      const width = 2 * radius + 1;
      for (let i = 0; i < n; i++) {
        const lo = i - radius, hi = i + radius;
        const cl = Math.max(lo, 0), ch = Math.min(hi, n - 1);
        const outside = (cl - lo) + (hi - ch);
        v[start + i * step] = (prefix[ch + 1] - prefix[cl] + edge * outside) / width;
      }
    },
    radius: function (blur, side) {
      return blur > 0 ? Math.min(Math.round(blur / 2), side) : 0;
    },
  },

  cgc_create__deps: ['$CGC'],
  cgc_create: function (w, h) {
    try {
      return CGC.add(CGC.make(w, h));
    } catch (e) {
      return 0;
    }
  },
  cgc_destroy__deps: ['$CGC'],
  cgc_destroy: function (id) {
    const entry = CGC.canvases[id];
    if (!entry) return;
    // Dropping the pixels now rather than at the next collection keeps memory flat.
    entry.canvas.width = 0;
    entry.canvas.height = 0;
    CGC.canvases[id] = null;
    CGC.free.push(id);
  },
  cgc_width__deps: ['$CGC'],
  cgc_width: function (id) {
    return CGC.canvases[id] ? CGC.canvases[id].canvas.width : 0;
  },
  cgc_height__deps: ['$CGC'],
  cgc_height: function (id) {
    return CGC.canvases[id] ? CGC.canvases[id].canvas.height : 0;
  },
  cgc_save__deps: ['$CGC'],
  cgc_save: function (id) { CGC.top(id).save(); },
  cgc_restore__deps: ['$CGC'],
  cgc_restore: function (id) { CGC.top(id).restore(); },
  cgc_transform__deps: ['$CGC'],
  cgc_transform: function (id, a, b, c, d, e, f) { CGC.top(id).setTransform(a, b, c, d, e, f); },
  cgc_push__deps: ['$CGC'],
  cgc_push: function (id) {
    const entry = CGC.canvases[id];
    const below = CGC.top(id);
    const layer = CGC.make(entry.canvas.width, entry.canvas.height).getContext('2d');
    layer.setTransform(below.getTransform());
    entry.layers.push(layer);
  },
  cgc_pop__deps: ['$CGC'],
  cgc_pop: function (id, alpha) {
    const entry = CGC.canvases[id];
    if (entry.layers.length < 2) return;
    const layer = entry.layers.pop();
    const below = CGC.top(id);
    below.save();
    below.resetTransform();
    below.globalAlpha = alpha;
    below.drawImage(layer.canvas, 0, 0);
    below.restore();
    // The path being built goes on in the layer below, as it would on one surface.
    layer.canvas.width = 0;
  },
  cgc_clear__deps: ['$CGC'],
  cgc_clear: function (id, r, g, b, a) {
    const entry = CGC.canvases[id];
    for (const ctx of entry.layers) {
      ctx.save();
      ctx.resetTransform();
      ctx.globalAlpha = 1;
      ctx.globalCompositeOperation = 'copy';
      ctx.fillStyle = CGC.css(r, g, b, a);
      ctx.fillRect(0, 0, entry.canvas.width, entry.canvas.height);
      ctx.restore();
      break;
    }
  },
  cgc_begin__deps: ['$CGC'],
  cgc_begin: function (id) { CGC.top(id).beginPath(); },
  cgc_move__deps: ['$CGC'],
  cgc_move: function (id, x, y) { CGC.top(id).moveTo(x, y); },
  cgc_line__deps: ['$CGC'],
  cgc_line: function (id, x, y) { CGC.top(id).lineTo(x, y); },
  cgc_cubic__deps: ['$CGC'],
  cgc_cubic: function (id, x1, y1, x2, y2, x, y) { CGC.top(id).bezierCurveTo(x1, y1, x2, y2, x, y); },
  cgc_quad__deps: ['$CGC'],
  cgc_quad: function (id, x1, y1, x, y) { CGC.top(id).quadraticCurveTo(x1, y1, x, y); },
  cgc_close__deps: ['$CGC'],
  cgc_close: function (id) { CGC.top(id).closePath(); },
  cgc_rect__deps: ['$CGC'],
  cgc_rect: function (id, x, y, w, h) { CGC.top(id).rect(x, y, w, h); },
  cgc_rounded__deps: ['$CGC'],
  cgc_rounded: function (id, x, y, w, h, r) {
    const ctx = CGC.top(id);
    ctx.moveTo(x + w - r, y);
    ctx.arc(x + w - r, y + r, r, -Math.PI / 2, 0);
    ctx.arc(x + w - r, y + h - r, r, 0, Math.PI / 2);
    ctx.arc(x + r, y + h - r, r, Math.PI / 2, Math.PI);
    ctx.arc(x + r, y + r, r, Math.PI, 3 * Math.PI / 2);
    ctx.closePath();
  },
  cgc_ellipse__deps: ['$CGC'],
  cgc_ellipse: function (id, cx, cy, rx, ry) {
    const ctx = CGC.top(id);
    ctx.moveTo(cx + rx, cy);
    ctx.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
    ctx.closePath();
  },
  cgc_fill__deps: ['$CGC'],
  cgc_fill: function (id, r, g, b, a) {
    const ctx = CGC.top(id);
    ctx.fillStyle = CGC.css(r, g, b, a);
    ctx.fill('evenodd');
  },
  cgc_stroke__deps: ['$CGC'],
  cgc_stroke: function (id, r, g, b, a, width) {
    const ctx = CGC.top(id);
    ctx.strokeStyle = CGC.css(r, g, b, a);
    ctx.lineWidth = width;
    ctx.lineJoin = 'round';
    ctx.lineCap = 'round';
    ctx.stroke();
  },
  cgc_text__deps: ['$CGC'],
  cgc_text: function (id, text, length, x, y, w, h, size, bold, align, r, g, b, a) {
    const ctx = CGC.top(id);
    const t = CGC.layout(ctx, UTF8ToString(text, length), w, size, bold);
    const height = t.lines.length * t.lineHeight;
    const top = height <= h ? y + (h - height) / 2 : y;
    let left = x, width = w;
    if (!(isFinite(w) && w > 0)) {
      width = 0;
      for (const line of t.lines) width = Math.max(width, ctx.measureText(line).width);
    }
    ctx.save();
    ctx.fillStyle = CGC.css(r, g, b, a);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = align === 0 ? 'left' : align === 2 ? 'right' : 'center';
    const at = align === 0 ? left : align === 2 ? left + width : left + width / 2;
    t.lines.forEach(function (line, i) {
      ctx.fillText(line, at, top + i * t.lineHeight + t.ascent);
    });
    ctx.restore();
    ctx.beginPath();
  },
  cgc_text_height__deps: ['$CGC'],
  cgc_text_height: function (id, text, length, width, size, bold) {
    const ctx = CGC.top(id);
    ctx.save();
    const t = CGC.layout(ctx, UTF8ToString(text, length), width, size, bold);
    ctx.restore();
    return t.lines.length * t.lineHeight;
  },
  cgc_clip_circle__deps: ['$CGC'],
  cgc_clip_circle: function (id, cx, cy, r) {
    const ctx = CGC.top(id);
    ctx.beginPath();
    ctx.arc(cx, cy, r, 0, 2 * Math.PI);
    ctx.clip();
    ctx.beginPath();
  },
  cgc_clip_rects__deps: ['$CGC'],
  cgc_clip_rects: function (id, rects, count) {
    const ctx = CGC.top(id);
    ctx.beginPath();
    if (count === 0) {
      ctx.rect(0, 0, 0, 0);
    } else {
      const v = HEAPF64.subarray(rects >> 3, (rects >> 3) + count * 4);
      for (let i = 0; i < count; i++) ctx.rect(v[4 * i], v[4 * i + 1], v[4 * i + 2], v[4 * i + 3]);
    }
    // Overlapping rectangles add up rather than cancel.
    ctx.clip('nonzero');
    ctx.beginPath();
  },
  cgc_draw__deps: ['$CGC'],
  cgc_draw: function (id, layer, x, y, alpha) {
    const src = CGC.canvases[layer];
    if (!src) return;
    const ctx = CGC.top(id);
    ctx.save();
    ctx.resetTransform();
    ctx.globalAlpha = alpha;
    ctx.drawImage(src.canvas, x, y);
    ctx.restore();
  },
  cgc_glow__deps: ['$CGC'],
  cgc_glow: function (id, layer, x, y, alpha, r, g, b, glowAlpha, blurX, blurY, strength, passes, outer) {
    const src = CGC.canvases[layer];
    if (!src) return;
    const w = src.canvas.width, h = src.canvas.height;
    const pixels = src.layers[0].getImageData(0, 0, w, h).data;
    const content = new Float32Array(w * h), v = new Float32Array(w * h);
    for (let i = 0; i < w * h; i++) {
      content[i] = pixels[4 * i + 3] / 255;
      v[i] = outer ? content[i] : 1 - content[i];
    }
    const rx = CGC.radius(blurX, w), ry = CGC.radius(blurY, h), edge = outer ? 0 : 1;
    const prefix = new Float64Array(Math.max(w, h) + 1);
    for (let p = 0; p < passes; p++) {
      if (rx > 0) for (let row = 0; row < h; row++) CGC.blurLine(v, row * w, w, 1, rx, edge, prefix);
      if (ry > 0) for (let col = 0; col < w; col++) CGC.blurLine(v, col, h, w, ry, edge, prefix);
    }
    const out = new ImageData(w, h);
    const d = out.data;
    const R = Math.round(r * 255), G = Math.round(g * 255), B = Math.round(b * 255);
    for (let i = 0; i < w * h; i++) {
      const mask = outer ? 1 - content[i] : content[i];
      d[4 * i] = R;
      d[4 * i + 1] = G;
      d[4 * i + 2] = B;
      d[4 * i + 3] = Math.round(Math.min(1, v[i] * strength) * glowAlpha * mask * 255);
    }
    const tmp = CGC.make(w, h);
    tmp.getContext('2d').putImageData(out, 0, 0);
    const ctx = CGC.top(id);
    ctx.save();
    ctx.resetTransform();
    ctx.globalAlpha = alpha;
    ctx.drawImage(tmp, x, y);
    ctx.restore();
  },
});
