// The Apache web server kit: the httpd program and the server root, both absolute paths.
import { scriptPathError } from '../../operations/kitform/fieldRules';
import { ShapeKitDescriptor, type KitShape } from '../shape';

const pathRule = (value: string) => scriptPathError(value.trim(), false);

export const APACHE_SHAPE: KitShape = {
  id: { arkApp: 'webserver', arkType: 'apache' },
  name: 'Apache Web Server',
  domId: 'apache',
  create: {
    heading: 'ApacheResourceRequiredMessage',
    optionsHeading: 'ApacheResourceOptionMessage',
    confirmHeading: 'ApacheResourceConfirmMessage',
    required: [
      { name: 'httpd_path', kind: 'text', label: 'ApacheHttpdPath', tip: 'ApacheTipsHttpdPath', initial: 'template', rule: pathRule },
      { name: 'http_root', kind: 'text', label: 'ApacheHttpRoot', tip: 'ApacheTipsHttpRoot', rule: pathRule },
    ],
    tagQuery: ['httpd_path', 'http_root'],
    tagTip: 'ApacheTipsResourceTag',
  },
  extend: { fields: [], tagTip: 'ApacheTipsExtendTag' },
};

export const createApacheDescriptor = () => new ShapeKitDescriptor(APACHE_SHAPE);
export default createApacheDescriptor;
