// Serves the generated sites over HTTP on 127.0.0.1 as a plain web server does: pages as "text/html" with no
// charset, so that only what the pages declare tells the browser their code page. typeOf, given, names the
// content type of each file instead, as a server that claims a charset does.
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { resolve, sep } from 'node:path';

const TYPES = { '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript' };

function plainTypeOf(file) {
  const dot = file.lastIndexOf('.');
  return TYPES[dot < 0 ? '' : file.slice(dot)] ?? 'application/octet-stream';
}

export async function startServer(root, typeOf = plainTypeOf) {
  const base = resolve(root);
  const server = createServer(async (request, response) => {
    let file;
    try {
      file = resolve(base, `.${decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname)}`);
    } catch {
      response.writeHead(400).end();
      return;
    }
    try {
      if (!file.startsWith(base + sep)) throw new Error('outside the sites');
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': typeOf(file) }).end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('file not found');
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((done) => server.close(done)),
  };
}
