#pragma once

// GLSL sources of the four programs. Each is one line, handed to the driver as it stands;
// the vertex sources keep their two blanks before the last statement and their trailing
// blank. Adjacent literals only split the line for reading.

// The sea: hands the clip position on for projective texturing.
inline constexpr char kWaterVertexSource[] =
    "varying vec3 pos3D;void main(){pos3D=vec3(gl_Vertex);gl_FrontColor = gl_Color;"
    "gl_Position=gl_ModelViewProjectionMatrix * gl_Vertex;  gl_TexCoord[0]=gl_Position;"
    "gl_TexCoord[1]=gl_MultiTexCoord0;} ";

// The sea: reflection and refraction mixed by viewing angle, bump-mapped, sun highlight.
inline constexpr char kWaterFragmentSource[] =
    "uniform vec3 campos;varying vec3 pos3D;uniform sampler2D tex,bump,refr;void main(){"
    "float fresnel=dot(vec3(0,1,0),normalize(campos - pos3D));"
    "vec4 tmp=vec4(1.0/gl_TexCoord[0].w);vec4 temp=tmp;vec4 projCoord=gl_TexCoord[0]*tmp;"
    "projCoord+=vec4(1.0);projCoord*=vec4(0.5);"
    "vec4 bumpColor=texture2D(bump, vec2(gl_TexCoord[1]));"
    "tmp=projCoord+0.25*(bumpColor.rgrg-0.5)*2.0;tmp=clamp(tmp,0.001,0.999);"
    "vec4 color = mix(texture2D(tex,vec2(tmp)),texture2D(refr,vec2(tmp)),fresnel);"
    "color = mix(color, vec4(0.3, 0.6, 0.4, 1.0), 0.1);"
    "vec3 refldir=-reflect(vec3(100000,20000,1000)-pos3D,(bumpColor.rbg-0.5)*2.0);"
    "color+=pow(max(0.01,dot(normalize(refldir), normalize(campos - pos3D))) ,256.0);"
    "gl_FragColor=color;}";

// The sky box.
inline constexpr char kAirVertexSource[] =
    "varying vec3 pos3D;void main(){pos3D=vec3(gl_Vertex);gl_FrontColor = gl_Color;"
    "gl_Position=gl_ModelViewProjectionMatrix * gl_Vertex;"
    "  gl_TexCoord[0]=gl_MultiTexCoord0;} ";

// The sky box: haze with distance, sun glare, alpha from green.
inline constexpr char kAirFragmentSource[] =
    "uniform vec3 campos;varying vec3 pos3D;uniform sampler2D tex;void main(){"
    "vec4 color = texture2D(tex,gl_TexCoord[0].st);float dist = distance(campos,pos3D);"
    "color=mix(vec4(0.9,0.9,0.95,1.0),color,pow(0.37,dist*0.001));"
    "float glare=max(0.01,dot(normalize(vec3(100000,20000,1000)-pos3D),normalize(pos3D-campos)));"
    "color.r+=0.9*pow(glare,390.0);color.b+=0.9*pow(glare,520.0);"
    "color.g+=0.9*pow(glare,460.0);color.a=color.g;gl_FragColor=color;}";

// The canopy: bends the parametric mesh onto the leading- and trailing-edge curves.
inline constexpr char kKiteVertexSource[] =
    "vec3 bezierinterp(in vec3 A, in vec3 B, in vec3 C, in vec3 D, in float t) {"
    "vec3 E=mix(A,B,0.5);vec3 F=mix(B,C,0.5);vec3 G=mix(C,D,0.5);"
    "vec3 H=mix(E,F,distance(A,B)/(distance(A,B)+distance(B,C)));"
    "vec3 I=mix(G,F,distance(C,D)/(distance(C,D)+distance(B,C)));vec3 p2=B+0.5*(F-H);"
    "vec3 p3=C+0.5*(F-I);"
    "return pow(1.0-t,3.0)*B+3.0*pow(1.0-t,2.0)*t*p2+3.0*(1.0-t)*pow(t,2.0)*p3+pow(t,3.0)*C;"
    "}uniform vec3 kitepointsLE[11];uniform vec3 kitepointsTE[11];varying vec3 pos3D;"
    "varying vec3 normalv;void main(){int tbasele=int(floor(gl_Vertex.x));"
    "float tle=gl_Vertex.x-floor(gl_Vertex.x);"
    "vec3 LEpoint=bezierinterp(kitepointsLE[tbasele-1],kitepointsLE[tbasele],kitepointsLE[tbasele+1],kitepointsLE[tbasele+2],tle);"
    "vec3 TEpoint=bezierinterp(kitepointsTE[tbasele-1],kitepointsTE[tbasele],kitepointsTE[tbasele+1],kitepointsTE[tbasele+2],tle);"
    "vec3 helppoint=bezierinterp(kitepointsLE[tbasele-1],kitepointsLE[tbasele],kitepointsLE[tbasele+1],kitepointsLE[tbasele+2],tle+0.01);"
    "vec3 tangent=normalize(helppoint-LEpoint);vec3 forward=normalize(LEpoint-TEpoint);"
    "vec3 normal=normalize(cross(forward, tangent));normalv=normal;"
    "vec3 toppoint=LEpoint+0.15*normal;vec3 backpoint=TEpoint-0.5*forward-0.6*normal;"
    "float tstrut=gl_Vertex.y;"
    "vec3 transvert=bezierinterp(backpoint, TEpoint,toppoint,LEpoint,tstrut);"
    "transvert=transvert+0.2*(sin(gl_Vertex.z)*forward+(cos(gl_Vertex.z)-1.0)*normal);"
    "transvert=transvert+0.13*(sin(gl_Vertex.w)*tangent+(cos(gl_Vertex.w)-1.0)*normal);"
    "pos3D=transvert;gl_FrontColor = gl_Color;"
    "gl_Position=gl_ModelViewProjectionMatrix * vec4(transvert,1.0);"
    "  gl_TexCoord[0]=gl_MultiTexCoord0;} ";

// The canopy: haze, glare and a diffuse sun term.
inline constexpr char kKiteFragmentSource[] =
    "uniform vec3 campos;varying vec3 normalv;varying vec3 pos3D;uniform sampler2D tex;"
    "void main(){vec4 color = texture2D(tex,vec2(gl_TexCoord[0]));"
    "float dist = distance(campos,pos3D);"
    "color=mix(vec4(0.9,0.9,0.95,1.0),color,pow(0.37,dist*0.001));"
    "float glare=max(0.01,dot(normalize(vec3(100000,20000,1000)-pos3D),normalize(pos3D-campos)));"
    "float diffuse=max(0.01,dot(normalize(vec3(100000,20000,1000)-pos3D),normalize(normalv)));"
    "color.r+=0.9*pow(glare,390.0)+0.5*pow(diffuse,40.0);"
    "color.b+=0.9*pow(glare,520.0)+0.5*pow(diffuse,40.0);"
    "color.g+=0.9*pow(glare,460.0)+0.6*pow(diffuse,35.0);color.a=color.g;"
    "gl_FragColor=color;}";

// The air-flow field: one time step for every particle texel.
inline constexpr char kParticleFragmentSource[] =
    "uniform float timestep;uniform float windspeed;uniform sampler2D tex;void main(){"
    "vec4 color = texture2D(tex,vec2(gl_TexCoord[0]));"
    "if(gl_TexCoord[0].s<0.5) color=color+timestep*texture2D(tex,vec2(gl_TexCoord[0].s+0.5,gl_TexCoord[0].t));"
    "else color.rg=vec2(timestep*(windspeed-color.r)*abs(windspeed-color.r)*0.05,pow(0.99,timestep)*color.g-timestep*25.0+0.6*(-0.5+fract(sin(dot(color.rg ,vec2(12.9898,78.233))) * 43758.5453)));"
    "gl_FragColor=vec4(color.rgb,1.0);}";
