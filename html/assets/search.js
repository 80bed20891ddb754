// The full-text search of the modern layout. The site's file PREFIXsearch.js is this function applied to the
// index's table of files:
//   prefix      the address of the site's files without their suffixes
//   sections    the number of sections, one per heading in outline order
//   buckets     the number of buckets of token hashes, a power of two
//   termStarts  of every file of terms but the first, "<prefix>search2.js" and on, its first bucket, counted from
//               the one before, in script numbers; the first file begins at bucket 0
//   textStarts  of every file of texts but the first, "<prefix>searchtext2.js" and on, its first section, counted
//               from the one before, in script numbers
// A file of terms calls quillmereSearch("terms", file, counts, postings): of each of its buckets in order how many
// sections hold one of its tokens, and their postings one after the other, one number per section: (section -
// previous section - 1) * 8 + 4 if the heading holds one + the times the body does, at most 3.
// A file of texts calls quillmereSearch("texts", file, singles, alphabet, [heading, body, heading, body...]), the
// texts coded: "~" switches between plain characters and digits; a digit below singles is that character of the
// alphabet, another is the first of two, (first - singles) * 88 + second + singles.
// Text is folded and cut into tokens as the engine does at export (html/search_fold.cpp, search_tokens.h): case,
// width and kana folded; words of letters with their first three and six letters as prefixes, and in runs of kanji,
// kana and hangul every character and every two in a row. A token is found by its hash's bucket, which other tokens
// may share: a query finds the sections whose buckets hold all its tokens, its last word as a prefix while it is
// typed, then keeps those whose text holds its words and its runs of ideographs as typed. The tree script (tree.js) loads this
// file and hands it the page through window.quillmereSite.
(function (index) {
  'use strict';

  const site = window.quillmereSite;
  if (!site) return;
  const { input, form, grouped } = site;
  const SHOWN = 20;
  const SNIPPET = 140;

  // Script numbers, read with the tree script's reader: base 44, the digits of the second half go before the last.
  const { numbers, digitValue } = site;
  const BASE = 44;
  const DIGITS = 2 * BASE;

  const words = site.japanese ? {
    results: (shown, n) => (shown < n ? `${grouped(n)} \u4ef6\u4e2d ${grouped(shown)} \u4ef6`
      : `${grouped(n)} \u4ef6`),
    none: '\u898b\u3064\u304b\u308a\u307e\u305b\u3093',
    more: '\u3055\u3089\u306b\u8868\u793a',
    label: '\u691c\u7d22\u7d50\u679c',
  } : {
    results: (shown, n) => (shown < n ? `${grouped(shown)} of ${grouped(n)} results`
      : n === 1 ? '1 result' : `${grouped(n)} results`),
    none: 'Nothing found',
    more: 'More results',
    label: 'Search results',
  };

  // --- Folding and tokens, as the engine has them.
  const FULL_KANA = [
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5,
    0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC,
    0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
    0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x3099, 0x309A];
  const between = (c, first, last) => c >= first && c <= last;
  function fold(c) {
    if (c < 0x80) return between(c, 0x41, 0x5A) ? c + 0x20 : c;
    if (between(c, 0xC0, 0xDE) && c !== 0xD7) return c + 0x20;
    if (between(c, 0x391, 0x3A9) && c !== 0x3A2) return c + 0x20;
    if (c === 0x3C2) return 0x3C3;
    if (between(c, 0x410, 0x42F)) return c + 0x20;
    if (between(c, 0x400, 0x40F)) return c + 0x50;
    if (c === 0x3000) return 0x20;
    if (between(c, 0x3041, 0x3096) || c === 0x309D || c === 0x309E) return c + 0x60;
    if (between(c, 0xFF01, 0xFF5E)) return fold(c - 0xFEE0);
    if (between(c, 0xFF61, 0xFF9F)) return FULL_KANA[c - 0xFF61];
    return c;
  }
  function composeVoiced(kana, mark) {
    const ha = between(kana, 0x30CF, 0x30DB) && (kana - 0x30CF) % 3 === 0;
    if (mark === 0x309A) return ha ? kana + 2 : 0;
    if (mark !== 0x3099) return 0;
    const kaToTo = (between(kana, 0x30AB, 0x30C1) && (kana - 0x30AB) % 2 === 0) ||
      kana === 0x30C4 || kana === 0x30C6 || kana === 0x30C8;
    if (kaToTo || ha || kana === 0x30FD) return kana + 1;
    if (kana === 0x30A6) return 0x30F4;
    if (between(kana, 0x30EF, 0x30F2)) return kana + 8;
    return 0;
  }
  const SEPARATOR = 0;
  const LETTER = 1;
  const IDEOGRAPH = 2;
  function classOf(c) {
    if (c < 0x80) return between(c, 0x61, 0x7A) || between(c, 0x30, 0x39) ? LETTER : SEPARATOR;
    if (between(c, 0x3005, 0x3007) || between(c, 0x3041, 0x309F) || (between(c, 0x30A1, 0x30FF) && c !== 0x30FB) ||
      between(c, 0x31F0, 0x31FF) || between(c, 0x3400, 0x4DBF) || between(c, 0x4E00, 0x9FFF) ||
      between(c, 0xF900, 0xFAFF) || between(c, 0xAC00, 0xD7AF) || between(c, 0x1100, 0x11FF) ||
      between(c, 0x3130, 0x318F) || between(c, 0x20000, 0x3FFFF)) return IDEOGRAPH;
    if (between(c, 0xC0, 0x1FFF) && c !== 0xD7 && c !== 0xF7) return LETTER;
    return SEPARATOR;
  }
  const LONGEST_WORD = 32;

  // The folded text as code points, with the place in text where each begins, and its end.
  function foldedChars(text) {
    const chars = [];
    const at = [];
    for (let i = 0; i < text.length;) {
      const c = text.codePointAt(i);
      const f = fold(c);
      const composed = chars.length ? composeVoiced(chars.at(-1), f) : 0;
      if (composed) {
        chars[chars.length - 1] = composed;
      } else {
        chars.push(f);
        at.push(i);
      }
      i += c > 0xFFFF ? 2 : 1;
    }
    at.push(text.length);
    return { chars, at };
  }
  // The folded text as a string, and for each of its code units the place in text where its character begins:
  // folded as foldedChars folds, into typed arrays. The last texts folded are kept, as the next keystroke's
  // results are mostly the same sections again.
  const foldedTexts = new Map();
  function foldedString(text) {
    const known = foldedTexts.get(text);
    if (known) return known;
    const units = new Uint16Array(text.length);
    const from = new Int32Array(text.length + 1);
    let n = 0;
    let previous = -1; // the last character folded, while there is one
    for (let i = 0; i < text.length;) {
      const c = text.codePointAt(i);
      const f = fold(c);
      const composed = previous >= 0 ? composeVoiced(previous, f) : 0;
      if (composed) {
        units[n - 1] = composed; // a kana, one code unit
        previous = composed;
      } else if (f > 0xFFFF) {
        units[n] = 0xD800 + ((f - 0x10000) >> 10);
        units[n + 1] = 0xDC00 + ((f - 0x10000) & 0x3FF);
        from[n] = i;
        from[n + 1] = i;
        n += 2;
        previous = f;
      } else {
        units[n] = f;
        from[n] = i;
        n++;
        previous = f;
      }
      i += c > 0xFFFF ? 2 : 1;
    }
    from[n] = text.length;
    let folded = '';
    for (let k = 0; k < n; k += 4096) folded += String.fromCharCode.apply(null, units.subarray(k, Math.min(n, k + 4096)));
    if (foldedTexts.size >= 256) foldedTexts.clear();
    const made = { folded, from: from.subarray(0, n + 1) };
    foldedTexts.set(text, made);
    return made;
  }

  // FNV-1a over a token's code points, begun from its kind (the engine's SearchToken).
  const WORD = 1;
  const PREFIX3 = 2;
  const PREFIX6 = 3;
  const IDEOGRAPH_TOKEN = 4;
  const PAIR = 5;
  function tokenHash(kind, characters) {
    let hash = (2166136261 ^ kind) >>> 0;
    for (const c of characters) hash = Math.imul(hash ^ c, 16777619) >>> 0;
    return hash;
  }

  // What a query asks for: the tokens whose buckets every section found must hold (the last word of a query being
  // typed by its prefix), and the phrases its text must hold, which are shown marked.
  function parseQuery(query) {
    const { chars } = foldedChars(query);
    const typing = chars.length > 0 && classOf(chars.at(-1)) !== SEPARATOR;
    const needs = [];
    const phrases = [];
    for (let i = 0; i < chars.length;) {
      const kind = classOf(chars[i]);
      let j = i + 1;
      while (j < chars.length && classOf(chars[j]) === kind) j++;
      const run = chars.slice(i, j);
      if (kind === LETTER) {
        const word = run.slice(0, LONGEST_WORD);
        const prefix = typing && j === chars.length;
        if (prefix && word.length >= 6) needs.push(tokenHash(PREFIX6, word.slice(0, 6)));
        else if (prefix && word.length >= 3) needs.push(tokenHash(PREFIX3, word.slice(0, 3)));
        else needs.push(tokenHash(WORD, word));
        phrases.push({ text: String.fromCodePoint(...word), word: true, prefix: prefix && word.length >= 3 });
      } else if (kind === IDEOGRAPH) {
        if (run.length === 1) needs.push(tokenHash(IDEOGRAPH_TOKEN, run));
        for (let k = 0; k + 1 < run.length; k++) needs.push(tokenHash(PAIR, [run[k], run[k + 1]]));
        phrases.push({ text: String.fromCodePoint(...run), word: false, prefix: false });
      }
      i = j;
    }
    return { needs: [...new Set(needs)], phrases };
  }

  // --- The index's files, each loaded once by a script element.
  const termFirst = [0];
  for (const delta of numbers(index.termStarts)) termFirst.push(termFirst.at(-1) + delta);
  const textFirst = [0];
  for (const delta of numbers(index.textStarts)) textFirst.push(textFirst.at(-1) + delta);
  const textFileOf = (section) => site.fileHolding(textFirst, textFirst.length, section);
  const termFileOf = (bucket) => site.fileHolding(termFirst, termFirst.length, bucket);

  const loaded = { terms: new Map(), texts: new Map() };
  const waiting = new Map();
  window.quillmereSearch = (kind, file, ...data) => {
    if (kind === 'terms') {
      const [counts, postings] = data;
      const sections = numbers(counts);
      // Where each bucket's postings begin, found as far as a query needs them (see bucketStart).
      loaded.terms.set(file, { sections, postings, at: new Int32Array(sections.length + 1), known: 0 });
    } else {
      const [singles, alphabet, list] = data;
      loaded.texts.set(file, { singles, alphabet: Array.from(alphabet), list });
    }
    waiting.get(`${kind}${file}`)?.();
  };
  function loadFile(kind, file) {
    if (loaded[kind].has(file)) return Promise.resolve();
    const key = `${kind}${file}`;
    if (!waiting.has(`${key}-promise`)) {
      waiting.set(`${key}-promise`, new Promise((resolve) => {
        waiting.set(key, resolve);
        const script = document.createElement('script');
        script.src = `${index.prefix}${kind === 'terms' ? 'search' : 'searchtext'}${file + 1}.js`;
        script.onerror = resolve;
        document.head.append(script);
      }));
    }
    return waiting.get(`${key}-promise`);
  }

  // Where bucket t's postings begin in its file's string: the buckets before it are measured once, and only as far
  // as the buckets asked for, so that a keystroke that loads a file of terms reads no more of it than it needs. A
  // number ends at a digit of the first half.
  function bucketStart(terms, t) {
    for (; terms.known < t; terms.known++) {
      let p = terms.at[terms.known];
      for (let n = 0; n < terms.sections[terms.known]; p++) if (digitValue[terms.postings.charCodeAt(p)] < BASE) n++;
      terms.at[terms.known + 1] = p;
    }
    return terms.at[t];
  }

  // The sections of one bucket of a loaded file, in outline order, and the flags of each: two typed arrays, as a
  // bucket of a common pair of ideographs names thousands of sections.
  function postingsOf(terms, t) {
    const count = terms.sections[t] ?? 0;
    const sections = new Int32Array(count);
    const flags = new Uint8Array(count);
    let section = -1;
    let value = 0;
    for (let p = bucketStart(terms, t), n = 0; n < count; p++) {
      const d = digitValue[terms.postings.charCodeAt(p)];
      if (d >= BASE) {
        value = value * BASE + (d - BASE);
        continue;
      }
      value = value * BASE + d;
      section += Math.floor(value / 8) + 1;
      sections[n] = section;
      flags[n++] = value & 7;
      value = 0;
    }
    return { sections, flags };
  }

  // The sections whose bucket holds the token's. The buckets of the last queries are kept read, as each keystroke
  // asks again for most of the tokens of the one before.
  const readBuckets = new Map();
  async function sectionsOf(hash) {
    const bucket = hash & (index.buckets - 1);
    const known = readBuckets.get(bucket);
    if (known) return known;
    const file = termFileOf(bucket);
    await loadFile('terms', file);
    const terms = loaded.terms.get(file);
    const found = terms ? postingsOf(terms, bucket - termFirst[file]) : { sections: new Int32Array(0), flags: new Uint8Array(0) };
    if (readBuckets.size >= 64) readBuckets.clear();
    if (terms) readBuckets.set(bucket, found);
    return found;
  }

  // The place of section in the sorted sections from `from` on, or where it would stand.
  function lowerBound(sections, from, section) {
    let low = from;
    let high = sections.length;
    while (low < high) {
      const mid = (low + high) >> 1;
      if (sections[mid] < section) low = mid + 1;
      else high = mid;
    }
    return low;
  }

  // The texts of the sections of the last results, kept so that the next keystroke finds them and their folded
  // forms made.
  const sectionTexts = new Map();
  function keptTextOf(section) {
    let text = sectionTexts.get(section);
    if (!text) {
      text = textOf(section);
      if (!text) return null;
      if (sectionTexts.size >= 256) sectionTexts.clear();
      sectionTexts.set(section, text);
    }
    return text;
  }
  function textOf(section) {
    const f = textFileOf(section);
    const texts = loaded.texts.get(f);
    if (!texts) return null;
    const k = 2 * (section - textFirst[f]);
    return { heading: decode(texts, texts.list[k]), body: decode(texts, texts.list[k + 1]) };
  }
  function decode(texts, coded) {
    if (coded === undefined) return '';
    let out = '';
    let plain = true;
    for (let i = 0; i < coded.length; i++) {
      const ch = coded[i];
      if (ch === '~') {
        plain = !plain;
      } else if (plain) {
        out += ch;
      } else {
        const d = digitValue[coded.charCodeAt(i)];
        out += d < texts.singles ? texts.alphabet[d]
          : texts.alphabet[texts.singles + (d - texts.singles) * DIGITS + digitValue[coded.charCodeAt(++i)]];
      }
    }
    return out;
  }

  // Where the phrases stand in text, as [begin, end) of text, in order and not overlapping: words where a word
  // begins (and ends, unless typed as a prefix), runs of ideographs anywhere.
  function matchesIn(text, phrases) {
    const { folded, from } = foldedString(text);
    const isLetter = (k) => k >= 0 && k < folded.length && classOf(folded.codePointAt(k)) === LETTER;
    const spans = [];
    for (const phrase of phrases) {
      for (let k = folded.indexOf(phrase.text); k >= 0; k = folded.indexOf(phrase.text, k + 1)) {
        const after = k + phrase.text.length;
        if (phrase.word && (isLetter(k - 1) || (!phrase.prefix && isLetter(after)))) continue;
        spans.push([from[k], from[after]]);
      }
    }
    spans.sort((a, b) => a[0] - b[0] || b[1] - a[1]);
    const out = [];
    for (const span of spans) if (!out.length || span[0] >= out.at(-1)[1]) out.push(span);
    return out;
  }

  // A section holds every word and every run of ideographs of the query as typed, in its heading or its body:
  // its buckets may hold other tokens that share them.
  function holdsPhrases(text, phrases) {
    return phrases.every((p) => matchesIn(text.heading, [p]).length || matchesIn(text.body, [p]).length);
  }

  // --- A query: the sections that hold all its tokens, best first: those whose heading holds them all, then by
  // how often the body holds each token, weighed by how rare the token is; the order of the outline among equals.
  const BODY_WEIGHT = [0, 1, 1.5, 2]; // of a section's posting, by the times its body holds the token, at most 3
  let latest = 0;
  async function search(query) {
    const { needs, phrases } = parseQuery(query);
    if (!needs.length) return { phrases, ranked: [] };
    const sets = await Promise.all(needs.map(sectionsOf));
    sets.sort((a, b) => a.sections.length - b.sections.length);
    // The sections of the smallest set that all others hold too, each found in the others by a binary search
    // from where the one before was found.
    const weight = sets.map((set) => Math.log(1 + index.sections / Math.max(1, set.sections.length)));
    const cursor = new Int32Array(sets.length);
    const ranked = [];
    const smallest = sets[0];
    for (let k = 0; k < smallest.sections.length; k++) {
      const section = smallest.sections[k];
      let f = smallest.flags[k];
      let heading = (f & 4) !== 0;
      let score = weight[0] * BODY_WEIGHT[f & 3];
      let all = true;
      for (let j = 1; j < sets.length; j++) {
        const at = lowerBound(sets[j].sections, cursor[j], section);
        cursor[j] = at;
        if (sets[j].sections[at] !== section) {
          all = false;
          break;
        }
        f = sets[j].flags[at];
        heading &&= (f & 4) !== 0;
        score += weight[j] * BODY_WEIGHT[f & 3];
      }
      if (all) ranked.push({ section, score: score + (heading ? 1e6 : 0) });
    }
    ranked.sort((a, b) => b.score - a.score || a.section - b.section);
    return { phrases, ranked };
  }

  // The next results that hold the query's phrases, with their texts, from ranked[from] on.
  async function verified(found, from, wanted) {
    const out = [];
    let k = from;
    while (out.length < wanted && k < found.ranked.length) {
      const batch = found.ranked.slice(k, k + wanted - out.length);
      await Promise.all([...new Set(batch.map((r) => textFileOf(r.section)))].map((f) => loadFile('texts', f)));
      await site.loadHeadings(batch.flatMap((r) => ancestry(r.section)));
      for (const r of batch) {
        const text = keptTextOf(r.section);
        if (text && holdsPhrases(text, found.phrases)) out.push({ ...r, text });
        else found.dropped = (found.dropped ?? 0) + 1;
      }
      k += batch.length;
    }
    return { results: out, next: k };
  }
  function ancestry(section) {
    const out = [];
    for (let p = section; p >= 0; p = site.parent[p]) out.push(p);
    return out;
  }

  // --- Showing results: the heading with the match marked, its place in the outline, a snippet of the body
  // around the first match, each a link that opens the heading with the query marked on its page.
  const panel = document.createElement('div');
  panel.className = 'qm-results';
  panel.id = 'qm-results';
  panel.hidden = true;
  panel.setAttribute('role', 'region');
  panel.setAttribute('aria-label', words.label);
  const status = document.createElement('p');
  status.className = 'qm-results-status';
  status.setAttribute('aria-live', 'polite');
  const list = document.createElement('ol');
  const more = document.createElement('button');
  more.type = 'button';
  more.className = 'qm-more';
  more.textContent = words.more;
  more.hidden = true;
  panel.append(status, list, more);
  form.append(panel);
  input.setAttribute('aria-controls', panel.id);

  function appendMarked(into, text, spans) {
    let at = 0;
    for (const [begin, end] of spans) {
      into.append(text.slice(at, begin));
      const mark = document.createElement('mark');
      mark.textContent = text.slice(begin, end);
      into.append(mark);
      at = end;
    }
    into.append(text.slice(at));
  }

  function snippet(body, phrases) {
    const spans = matchesIn(body, phrases);
    let begin = 0;
    if (spans.length) begin = Math.max(0, spans[0][0] - 40);
    // Start at the text's or a word's beginning when one is near.
    const space = body.lastIndexOf(' ', begin);
    if (begin < 15) begin = 0;
    else if (space >= 0 && begin - space < 15) begin = space + 1;
    const end = Math.min(body.length, begin + SNIPPET);
    const shown = spans.filter(([b, e]) => b >= begin && e <= end).map(([b, e]) => [b - begin, e - begin]);
    const out = document.createElement('span');
    out.className = 'qm-result-snippet';
    appendMarked(out, `${begin > 0 ? '\u2026' : ''}${body.slice(begin, end)}${end < body.length ? '\u2026' : ''}`,
      shown.map(([b, e]) => [b + (begin > 0 ? 1 : 0), e + (begin > 0 ? 1 : 0)]));
    return out;
  }

  function resultItem(result, query, phrases) {
    const s = result.section;
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = `${site.pageHref(site.pageOf(s))}?q=${encodeURIComponent(query)}#${encodeURIComponent(site.ids[s])}`;
    const title = document.createElement('span');
    title.className = 'qm-result-title';
    const heading = site.texts[s] ?? result.text.heading;
    appendMarked(title, heading, matchesIn(heading, phrases));
    link.append(title);
    const path = ancestry(s).slice(1).reverse().map((p) => site.texts[p] ?? '').filter((t) => t);
    if (path.length) {
      const place = document.createElement('span');
      place.className = 'qm-result-path';
      place.textContent = path.join(' \u203a ');
      link.append(place);
    }
    if (result.text.body) link.append(snippet(result.text.body, phrases));
    item.append(link);
    return item;
  }

  let shown = null; // { query, found, next, count }
  async function run(query) {
    const id = ++latest;
    if (!query.trim()) {
      panel.hidden = true;
      shown = null;
      delete panel.dataset.query;
      return;
    }
    const found = await search(query);
    if (id !== latest) return;
    const { results, next } = await verified(found, 0, SHOWN);
    if (id !== latest) return;
    list.textContent = '';
    for (const r of results) list.append(resultItem(r, query, found.phrases));
    shown = { query, found, next, count: results.length };
    report();
    panel.hidden = false;
    panel.dataset.query = query;
  }
  function report() {
    const total = shown.found.ranked.length - (shown.found.dropped ?? 0);
    status.textContent = total === 0 ? words.none : words.results(shown.count, total);
    more.hidden = shown.next >= shown.found.ranked.length;
  }
  more.addEventListener('click', async () => {
    if (!shown) return;
    const current = shown;
    const { results, next } = await verified(current.found, current.next, SHOWN);
    if (shown !== current) return;
    const firstNew = list.children.length;
    for (const r of results) list.append(resultItem(r, current.query, current.found.phrases));
    current.next = next;
    current.count += results.length;
    report();
    list.children[firstNew]?.querySelector('a')?.focus();
  });

  // At most one query a frame, none while an input method composes. A query starts at once, since most of its time
  // is spent waiting for the index's files; the keys typed later in the same frame start one query in the next.
  let frameTaken = false;
  let waitingKey = false;
  const queue = () => {
    if (frameTaken) {
      waitingKey = true;
      return;
    }
    frameTaken = true;
    run(input.value);
    requestAnimationFrame(() => {
      frameTaken = false;
      if (waitingKey) {
        waitingKey = false;
        queue();
      }
    });
  };
  input.addEventListener('input', (event) => {
    if (!event.isComposing) queue();
  });
  input.addEventListener('compositionend', queue);
  input.addEventListener('focus', () => {
    if (shown && input.value === shown.query) panel.hidden = false;
  });
  const links = () => [...list.querySelectorAll('a')];
  form.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    const all = links();
    const at = all.indexOf(document.activeElement);
    if (event.key === 'Escape') {
      if (!panel.hidden) {
        panel.hidden = true;
        input.focus();
      } else {
        input.value = '';
        run('');
      }
      event.preventDefault();
    } else if (event.key === 'Enter' && event.target === input) {
      all[0]?.click();
    } else if (event.key === 'ArrowDown' && all.length) {
      event.preventDefault();
      all[Math.min(at + 1, all.length - 1)].focus();
    } else if (event.key === 'ArrowUp' && at >= 0) {
      event.preventDefault();
      (at === 0 ? input : all[at - 1]).focus();
    }
  });
  document.addEventListener('pointerdown', (event) => {
    if (!form.contains(event.target)) panel.hidden = true;
  });
  form.addEventListener('focusout', (event) => {
    if (event.relatedTarget && !form.contains(event.relatedTarget)) panel.hidden = true;
  });

  // --- A page opened from a result: the query marked in the section of the heading that the address names.
  async function markOnPage(query) {
    const { phrases } = parseQuery(query);
    await site.loadHeadings(Array.from({ length: site.pageFirst[site.page + 1] - site.pageFirst[site.page] },
      (_, k) => site.pageFirst[site.page] + k));
    let hash = location.hash.slice(1);
    try {
      hash = decodeURIComponent(hash);
    } catch {
      // left as it is
    }
    const first = site.pageFirst[site.page];
    const last = site.pageFirst[site.page + 1];
    let from = null;
    for (let i = first; i < last; i++) if (site.ids[i] === hash) from = i;
    if (from === null || !phrases.length) return;
    const start = document.getElementById(site.ids[from]);
    const stop = from + 1 < last ? document.getElementById(site.ids[from + 1]) : null;
    const main = document.getElementById('qm-main');
    const walker = document.createTreeWalker(main, NodeFilter.SHOW_TEXT);
    const nodes = [];
    walker.currentNode = start;
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (stop && (stop.contains(node) || stop.compareDocumentPosition(node) & Node.DOCUMENT_POSITION_FOLLOWING)) break;
      if (!node.parentElement.closest('.qm-pager, .qm-search')) nodes.push(node);
    }
    for (const node of nodes) {
      const spans = matchesIn(node.data, phrases);
      if (!spans.length) continue;
      const parts = document.createDocumentFragment();
      let at = 0;
      for (const [b, e] of spans) {
        parts.append(node.data.slice(at, b));
        const mark = document.createElement('mark');
        mark.className = 'qm-found';
        mark.textContent = node.data.slice(b, e);
        parts.append(mark);
        at = e;
      }
      parts.append(node.data.slice(at));
      node.replaceWith(parts);
    }
    input.value = query;
    try {
      history.replaceState(history.state, '', `${location.pathname}${location.hash}`);
    } catch {
      // a browser that keeps the address as it is
    }
  }
  const opened = new URLSearchParams(location.search).get('q');
  if (opened) markOnPage(opened);
  else if (input.value) queue();
})
