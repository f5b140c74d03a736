// A private nginx serving a folder with web/nginx.conf as a host includes
// it (only its listen and root lines set), its worker an unprivileged user
// as on any web host: a file the build left unreadable answers 403 here.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';

const serverBlock = fileURLToPath(new URL('../../web/nginx.conf', import.meta.url));

const freePort = () => new Promise((resolve, reject) => {
  const probe = createServer().on('error', reject).listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

const listening = (port) => new Promise((resolve) => {
  const socket = connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
  socket.on('error', () => resolve(false));
});

// The server block with our port and folder, and the little main
// configuration around it that a host's nginx.conf is.
function configure(dir, port, root) {
  const block = readFileSync(serverBlock, 'utf8');
  const set = (text, directive, value) => {
    const line = new RegExp(`^(\\s*)${directive}\\s[^;]*;`, 'm');
    if (!line.test(text)) throw new Error(`web/nginx.conf has no ${directive} line`);
    return text.replace(line, `$1${directive} ${value};`);
  };
  writeFileSync(`${dir}/server.conf`, set(set(block, 'listen', `127.0.0.1:${port}`), 'root', root));
  const temp = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'].map((t) => `${t}_temp_path ${dir}/${t};`).join(' ');
  writeFileSync(`${dir}/nginx.conf`, `${process.getuid() === 0 ? 'user nobody nogroup;\n' : ''}daemon off;
worker_processes 1;
pid ${dir}/nginx.pid;
error_log ${dir}/error.log;
load_module modules/ngx_http_brotli_static_module.so;
events { worker_connections 256; }
http {
  log_format sent '$bytes_sent';
  access_log ${dir}/access.log sent;
  ${temp}
  include ${dir}/server.conf;
}
`);
}

const sent = (dir) => (existsSync(`${dir}/access.log`) ? readFileSync(`${dir}/access.log`, 'utf8') : '')
  .split('\n').filter(Boolean).reduce((sum, line) => sum + Number(line), 0);

// Serves `root` until stop(); answers its origin, and sent(): the bytes it
// has sent so far, headers and all, as its log tells them. nginx takes no
// port 0, so a free port is picked first, and another if someone took it
// meanwhile.
export async function serveWithNginx(root) {
  const dir = mkdtempSync(`${tmpdir()}/mrkodol-nginx-`);
  for (let tries = 0; ; ++tries) {
    const port = await freePort();
    configure(dir, port, root);
    const nginx = spawn('nginx', ['-c', `${dir}/nginx.conf`, '-p', '/usr/share/nginx/', '-e', `${dir}/error.log`],
      { stdio: 'ignore' });
    let ended = false;
    nginx.on('exit', () => { ended = true; });
    const stop = () => {
      if (!ended) nginx.kill();
      rmSync(dir, { recursive: true, force: true });
    };
    // Gone with this process however it ends.
    process.on('exit', stop);
    // A loaded machine may take its time to start it.
    for (let waited = 0; waited < 60000 && !ended; waited += 50) {
      if (await listening(port)) return { origin: `http://127.0.0.1:${port}`, stop, sent: () => sent(dir) };
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const log = readFileSync(`${dir}/error.log`, 'utf8');
    writeFileSync(`${dir}/error.log`, '');
    if (!ended) nginx.kill();
    if (!/Address already in use/.test(log) || tries >= 5) {
      rmSync(dir, { recursive: true, force: true });
      throw new Error(`nginx did not start:\n${log}`);
    }
  }
}
