// Runs the glTF validator over every .glb below a folder, and fails if one has errors.
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

const ERROR = 0;

function modelsIn(folder) {
    return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const file = path.join(folder, entry.name);
        if (entry.isDirectory()) return modelsIn(file);
        return file.endsWith('.glb') ? [file] : [];
    });
}

async function errorsOf(file) {
    try {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)));
        return report.issues.messages
            .filter((issue) => issue.severity === ERROR)
            .map((issue) => `${issue.pointer ?? ''} ${issue.message}`);
    } catch (failure) {
        return [String(failure)];
    }
}

async function main() {
    const models = modelsIn(process.argv[2]);
    let invalid = 0;
    for (const file of models) {
        const errors = await errorsOf(file);
        errors.slice(0, 5).forEach((error) => console.error(`${file}: ${error}`));
        if (errors.length > 0) invalid += 1;
    }
    console.log(`${models.length - invalid} of ${models.length} models are valid`);
    process.exitCode = invalid > 0 ? 1 : 0;
}

main();
